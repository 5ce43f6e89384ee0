#pragma once

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Crv::Base> : HandleOnly {};
template <> struct Binding<Surf::Base> : HandleOnly {};
template <> struct Binding<Math::Fct1D> : HandleOnly {};
template <> struct Binding<Math::Fct3D> : HandleOnly {};

} // namespace Ykr::Detail
