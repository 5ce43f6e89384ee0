/*
 * Tells the runtime which SDK types and functions stand behind each curve wrapper. Curves that are
 * entities name a data struct, a getter and a creator, while three helper types name a data struct
 * alone. The curve base and the NURBS curve come from geometry/Bindings.h, which is included here.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Crv.h>

#include "geometry/Bindings.h"
#include "root/Bindings.h"

namespace Ykr::Detail {

// The order is data struct, getter, creator. A specialisation has to be visible before the first
// use that would instantiate Binding for its type, so sources that work with these curves include
// this header first.
template <> struct Binding<Crv::Line> : Creatable<YkrCrvLineData, YkrCrvLineGet, YkrCrvLineCreate> {};
template <> struct Binding<Crv::Circle> : Creatable<YkrCrvCircleData, YkrCrvCircleGet, YkrCrvCircleCreate> {};
template <> struct Binding<Crv::Ellipse> : Creatable<YkrCrvEllipseData, YkrCrvEllipseGet, YkrCrvEllipseCreate> {};
template <>
struct Binding<Crv::Hyperbola> : Creatable<YkrCrvHyperbolaData, YkrCrvHyperbolaGet, YkrCrvHyperbolaCreate> {};
template <> struct Binding<Crv::Parabola> : Creatable<YkrCrvParabolaData, YkrCrvParabolaGet, YkrCrvParabolaCreate> {};
template <> struct Binding<Crv::PolyLine> : Creatable<YkrCrvPolyLineData, YkrCrvPolyLineGet, YkrCrvPolyLineCreate> {};
template <> struct Binding<Crv::Offset> : Creatable<YkrCrvOffsetData, YkrCrvOffsetGet, YkrCrvOffsetCreate> {};
template <>
struct Binding<Crv::Transform> : Creatable<YkrCrvTransformData, YkrCrvTransformGet, YkrCrvTransformCreate> {};
template <>
struct Binding<Crv::Composite> : Creatable<YkrCrvCompositeData, YkrCrvCompositeGet, YkrCrvCompositeCreate> {};
template <> struct Binding<Crv::Equation> : Creatable<YkrCrvEquationData, YkrCrvEquationGet, YkrCrvEquationCreate> {};
template <> struct Binding<Crv::Helix> : Creatable<YkrCrvHelixData, YkrCrvHelixGet, YkrCrvHelixCreate> {};
template <>
struct Binding<Crv::Intersection> : Creatable<YkrCrvIntersectionData, YkrCrvIntersectionGet, YkrCrvIntersectionCreate> {
};
template <>
struct Binding<Crv::Blend02Boundary>
    : Creatable<YkrCrvBlend02BoundaryData, YkrCrvBlend02BoundaryGet, YkrCrvBlend02BoundaryCreate> {};
template <> struct Binding<Crv::OnSurf> : Creatable<YkrCrvOnSurfData, YkrCrvOnSurfGet, YkrCrvOnSurfCreate> {};

// Bound as values: they have no getter or creator of their own, so there is no handle to fetch
// them by.
template <> struct Binding<Crv::HelixPitchCst> : Value<YkrCrvHelixPitchCstData> {};
template <> struct Binding<Crv::HelixPitchVar> : Value<YkrCrvHelixPitchVarData> {};
// The SDK struct orders its words differently from the wrapper, so a search for the wrapper's name
// will not find it.
template <> struct Binding<Crv::CrossingPointIntersection> : Value<YkrCrossingPointsCrvIntersectionData> {};

} // namespace Ykr::Detail
