/*
 * Ties the Tess and Ri wrapper classes to their C data records and entry points, by specializing
 * Binding. Base and RepresentationItem pair a get with a set function, the concrete items pair a
 * get with a create function, and two classes have less than that: one only a record, the other
 * only a handle.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Ri.h>
#include <Ykr/Sdk/EntryPoints/Tess.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Tess::Base> : Settable<YkrTessBaseData, YkrTessBaseGet, YkrTessBaseSet> {};
// A tessellated face is bound to a record alone, with no entry point of its own, unlike the other
// Tess classes here.
template <> struct Binding<Tess::Face> : Value<YkrTessFaceData> {};
template <> struct Binding<Tess::Markup> : Creatable<YkrTessMarkupData, YkrTessMarkupGet, YkrTessMarkupCreate> {};
// The C names for Tess3D and Tess3DWire carry the word Tess once, not once for the namespace and
// again for the class.
template <> struct Binding<Tess::Tess3D> : Creatable<YkrTess3DData, YkrTess3DGet, YkrTess3DCreate> {};
template <> struct Binding<Tess::Tess3DWire> : Creatable<YkrTess3DWireData, YkrTess3DWireGet, YkrTess3DWireCreate> {};

template <>
struct Binding<Ri::RepresentationItem>
    : Settable<YkrRiRepresentationItemData, YkrRiRepresentationItemGet, YkrRiRepresentationItemSet> {};
// Has no record, so there are no fields to bind for it.
template <> struct Binding<Ri::PolyWire> : HandleOnly {};

// Their Commit() only creates; each has an Edit() of its own.
template <> struct Binding<Ri::BrepModel> : Creatable<YkrRiBrepModelData, YkrRiBrepModelGet, YkrRiBrepModelCreate> {};
template <>
struct Binding<Ri::CoordinateSystem>
    : Creatable<YkrRiCoordinateSystemData, YkrRiCoordinateSystemGet, YkrRiCoordinateSystemCreate> {};
template <> struct Binding<Ri::Curve> : Creatable<YkrRiCurveData, YkrRiCurveGet, YkrRiCurveCreate> {};
template <> struct Binding<Ri::Direction> : Creatable<YkrRiDirectionData, YkrRiDirectionGet, YkrRiDirectionCreate> {};
template <> struct Binding<Ri::Plane> : Creatable<YkrRiPlaneData, YkrRiPlaneGet, YkrRiPlaneCreate> {};
template <> struct Binding<Ri::PointSet> : Creatable<YkrRiPointSetData, YkrRiPointSetGet, YkrRiPointSetCreate> {};
template <>
struct Binding<Ri::PolyBrepModel> : Creatable<YkrRiPolyBrepModelData, YkrRiPolyBrepModelGet, YkrRiPolyBrepModelCreate> {
};
template <> struct Binding<Ri::Set> : Creatable<YkrRiSetData, YkrRiSetGet, YkrRiSetCreate> {};

} // namespace Ykr::Detail
