/*
 * Tells the runtime which data struct, getter and creator stand behind each surface wrapper listed
 * here. All of them are entities that can be created from their data. The surface base and the
 * NURBS surface are bound in geometry/Bindings.h, which has to be included separately when they
 * are needed.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Surf.h>

#include "root/Bindings.h"
#include "runtime/Bindings.h"

namespace Ykr::Detail {

// The three blends have separate structs and functions that differ in one digit, so a copied line
// needs all three arguments changed.
template <> struct Binding<Surf::Blend01> : Creatable<YkrSurfBlend01Data, YkrSurfBlend01Get, YkrSurfBlend01Create> {};
template <> struct Binding<Surf::Blend02> : Creatable<YkrSurfBlend02Data, YkrSurfBlend02Get, YkrSurfBlend02Create> {};
template <> struct Binding<Surf::Blend03> : Creatable<YkrSurfBlend03Data, YkrSurfBlend03Get, YkrSurfBlend03Create> {};
template <> struct Binding<Surf::Cone> : Creatable<YkrSurfConeData, YkrSurfConeGet, YkrSurfConeCreate> {};
template <>
struct Binding<Surf::Cylinder> : Creatable<YkrSurfCylinderData, YkrSurfCylinderGet, YkrSurfCylinderCreate> {};
// Not the same type as Cylinder above, in spite of the similar name: each has its own struct and
// its own pair of functions.
template <>
struct Binding<Surf::Cylindrical> : Creatable<YkrSurfCylindricalData, YkrSurfCylindricalGet, YkrSurfCylindricalCreate> {
};
template <>
struct Binding<Surf::Extrusion> : Creatable<YkrSurfExtrusionData, YkrSurfExtrusionGet, YkrSurfExtrusionCreate> {};
template <>
struct Binding<Surf::FromCurves> : Creatable<YkrSurfFromCurvesData, YkrSurfFromCurvesGet, YkrSurfFromCurvesCreate> {};
template <> struct Binding<Surf::Offset> : Creatable<YkrSurfOffsetData, YkrSurfOffsetGet, YkrSurfOffsetCreate> {};
template <> struct Binding<Surf::Pipe> : Creatable<YkrSurfPipeData, YkrSurfPipeGet, YkrSurfPipeCreate> {};
template <> struct Binding<Surf::Plane> : Creatable<YkrSurfPlaneData, YkrSurfPlaneGet, YkrSurfPlaneCreate> {};
template <>
struct Binding<Surf::Revolution> : Creatable<YkrSurfRevolutionData, YkrSurfRevolutionGet, YkrSurfRevolutionCreate> {};
template <> struct Binding<Surf::Ruled> : Creatable<YkrSurfRuledData, YkrSurfRuledGet, YkrSurfRuledCreate> {};
template <> struct Binding<Surf::Sphere> : Creatable<YkrSurfSphereData, YkrSurfSphereGet, YkrSurfSphereCreate> {};
template <> struct Binding<Surf::Torus> : Creatable<YkrSurfTorusData, YkrSurfTorusGet, YkrSurfTorusCreate> {};
// Crv::Transform has a binding too; the namespace keeps the two apart, and so does the Surf or Crv
// part of the SDK names.
template <>
struct Binding<Surf::Transform> : Creatable<YkrSurfTransformData, YkrSurfTransformGet, YkrSurfTransformCreate> {};

} // namespace Ykr::Detail
