#pragma once

#include <Ykr/Sdk/EntryPoints/Misc.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <>
struct Binding<Misc::CartesianTransformation>
    : Creatable<YkrMiscCartesianTransformationData, YkrMiscCartesianTransformationGet,
                YkrMiscCartesianTransformationCreate> {};
template <>
struct Binding<Misc::GeneralTransformation>
    : Creatable<YkrMiscGeneralTransformationData, YkrMiscGeneralTransformationGet, YkrMiscGeneralTransformationCreate> {
};
template <> struct Binding<Misc::Transformation> : HandleOnly {};

} // namespace Ykr::Detail
