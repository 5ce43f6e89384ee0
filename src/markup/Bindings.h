#pragma once

#include <Ykr/Sdk/EntryPoints/Draw.h>
#include <Ykr/Sdk/EntryPoints/Markup.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>
#include <Ykr/Sdk/EntryPoints/Mkp.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Mkp::AnnotationEntity> : HandleOnly {};
template <>
struct Binding<Mkp::AnnotationItem>
    : Creatable<YkrMkpAnnotationItemData, YkrMkpAnnotationItemGet, YkrMkpAnnotationItemCreate> {};
template <>
struct Binding<Mkp::AnnotationSet>
    : Creatable<YkrMkpAnnotationSetData, YkrMkpAnnotationSetGet, YkrMkpAnnotationSetCreate> {};
template <>
struct Binding<Mkp::AnnotationReference>
    : Creatable<YkrMkpAnnotationReferenceData, YkrMkpAnnotationReferenceGet, YkrMkpAnnotationReferenceCreate> {};
template <> struct Binding<Mkp::Markup> : Creatable<YkrMkpMarkupData, YkrMkpMarkupGet, YkrMkpMarkupCreate> {};
template <> struct Binding<Mkp::Leader> : Creatable<YkrMkpLeaderData, YkrMkpLeaderGet, YkrMkpLeaderCreate> {};
template <> struct Binding<Mkp::View> : Creatable<YkrMkpViewData, YkrMkpViewGet, YkrMkpViewCreate> {};
template <> struct Binding<Mkp::Definition> : ReadOnly<YkrMarkupDefinitionData, YkrMarkupDefinitionGet> {};
template <>
struct Binding<Misc::Markup::LinkedItem>
    : Creatable<YkrMiscMarkupLinkedItemData, YkrMiscMarkupLinkedItemGet, YkrMiscMarkupLinkedItemCreate> {};
template <> struct Binding<Mkp::RTFField> : WithGet<Value<YkrMkpRTFFieldData>, YkrMkpRTFFieldGet> {};

template <> struct Binding<Markup::Text> : ReadOnly<YkrMarkupTextData, YkrMarkupTextGet> {};
template <> struct Binding<Markup::RichText> : ReadOnly<YkrMarkupRichTextData, YkrMarkupRichTextGet> {};
template <> struct Binding<Markup::Balloon> : ReadOnly<YkrMarkupBalloonData, YkrMarkupBalloonGet> {};
template <> struct Binding<Markup::Coordinate> : ReadOnly<YkrMarkupCoordinateData, YkrMarkupCoordinateGet> {};
template <> struct Binding<Markup::Datum> : ReadOnly<YkrMarkupDatumData, YkrMarkupDatumGet> {};
template <> struct Binding<Markup::GDT> : ReadOnly<YkrMarkupGDTData, YkrMarkupGDTGet> {};
template <> struct Binding<Markup::Roughness> : ReadOnly<YkrMarkupRoughnessData, YkrMarkupRoughnessGet> {};
template <> struct Binding<Markup::Dimension> : ReadOnly<YkrMarkupDimensionData, YkrMarkupDimensionGet> {};
template <> struct Binding<Markup::LineWelding> : ReadOnly<YkrMarkupLineWeldingData, YkrMarkupLineWeldingGet> {};
template <> struct Binding<Markup::SpotWelding> : ReadOnly<YkrMarkupSpotWeldingData, YkrMarkupSpotWeldingGet> {};
template <> struct Binding<Markup::Fastener> : ReadOnly<YkrMarkupFastenerData, YkrMarkupFastenerGet> {};
template <> struct Binding<Markup::Locator> : ReadOnly<YkrMarkupLocatorData, YkrMarkupLocatorGet> {};
template <>
struct Binding<Markup::MeasurementPoint> : ReadOnly<YkrMarkupMeasurementPointData, YkrMarkupMeasurementPointGet> {};

} // namespace Ykr::Detail
