#pragma once

// Drawings and feature trees.
