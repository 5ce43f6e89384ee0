#pragma once

// PDF documents and their 3D content.
