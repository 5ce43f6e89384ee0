#pragma once

// Curves, surfaces and mathematical functions.
#include <Ykr/Crv/Base.h>
#include <Ykr/Crv/Blend02Boundary.h>
#include <Ykr/Crv/Circle.h>
#include <Ykr/Crv/Composite.h>
#include <Ykr/Crv/CrossingPointIntersection.h>
#include <Ykr/Crv/Ellipse.h>
#include <Ykr/Crv/Equation.h>
#include <Ykr/Crv/Helix.h>
#include <Ykr/Crv/HelixPitchCst.h>
#include <Ykr/Crv/HelixPitchVar.h>
#include <Ykr/Crv/Hyperbola.h>
#include <Ykr/Crv/Intersection.h>
#include <Ykr/Crv/Line.h>
#include <Ykr/Crv/Offset.h>
#include <Ykr/Crv/OnSurf.h>
#include <Ykr/Crv/Parabola.h>
#include <Ykr/Crv/PolyLine.h>
#include <Ykr/Crv/Transform.h>
#include <Ykr/Math/Fct1D.h>
#include <Ykr/Math/Fct3D.h>
#include <Ykr/Surf/Base.h>
