#pragma once

#include <Ykr/Sdk/EntryPoints/Graphics.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>
#include <Ykr/Sdk/EntryPoints/Root.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Root::Base> : Settable<YkrRootBaseData, YkrRootBaseGet, YkrRootBaseSet> {};
template <>
struct Binding<Root::BaseWithGraphics>
    : Settable<YkrRootBaseWithGraphicsData, YkrRootBaseWithGraphicsGet, YkrRootBaseWithGraphicsSet> {};
template <> struct Binding<Graphics> : Creatable<YkrGraphicsData, YkrGraphicsGet, YkrGraphicsCreate> {};

template <>
struct Binding<Misc::Attribute> : Creatable<YkrMiscAttributeData, YkrMiscAttributeGet, YkrMiscAttributeCreate> {};
template <> struct Binding<Misc::AttributeBasicUnit> : Value<YkrMiscAttributeBasicUnitData> {};
template <> struct Binding<Misc::AttributeUnit> : LocalOnly<YkrMiscAttributeUnitData> {};
template <> struct Binding<Misc::SingleAttribute> : Value<YkrMiscSingleAttributeData> {};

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
