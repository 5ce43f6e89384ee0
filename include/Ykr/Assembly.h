#pragma once

// Model files, product structure, read and write parameters, and traversal.
