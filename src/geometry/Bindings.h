/*
 * Ties the base wrappers for curves, surfaces and math functions to the SDK as handles only, and
 * the two NURBS wrappers to a data struct with its getter and creator.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Crv.h>
#include <Ykr/Sdk/EntryPoints/Surf.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Crv::Base> : HandleOnly {};
template <> struct Binding<Surf::Base> : HandleOnly {};
template <> struct Binding<Math::Fct1D> : HandleOnly {};
template <> struct Binding<Math::Fct3D> : HandleOnly {};

template <> struct Binding<Crv::Nurbs> : Creatable<YkrCrvNurbsData, YkrCrvNurbsGet, YkrCrvNurbsCreate> {};
template <> struct Binding<Surf::Nurbs> : Creatable<YkrSurfNurbsData, YkrSurfNurbsGet, YkrSurfNurbsCreate> {};

} // namespace Ykr::Detail
