#pragma once

// Curves, surfaces and mathematical functions.
