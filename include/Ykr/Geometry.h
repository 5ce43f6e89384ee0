#pragma once

// Curves, surfaces and mathematical functions.
#include <Ykr/Crv/Base.h>
#include <Ykr/Math/Fct1D.h>
#include <Ykr/Math/Fct3D.h>
#include <Ykr/Surf/Base.h>
