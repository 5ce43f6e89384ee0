#pragma once

#include <Ykr/Sdk/EntryPoints/Drawing.h>
#include <Ykr/Sdk/EntryPoints/FRM.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Drawing::Block> : HandleOnly {};
template <> struct Binding<Drawing::Entity> : HandleOnly {};

template <>
struct Binding<Drawing::BlockBasic>
    : Creatable<YkrDrawingBlockBasicData, YkrDrawingBlockBasicGet, YkrDrawingBlockBasicCreate> {};
template <>
struct Binding<Drawing::BlockOperator>
    : Creatable<YkrDrawingBlockOperatorData, YkrDrawingBlockOperatorGet, YkrDrawingBlockOperatorCreate> {};
template <>
struct Binding<Drawing::ClipFrame>
    : Creatable<YkrDrawingClipFrameData, YkrDrawingClipFrameGet, YkrDrawingClipFrameCreate> {};
template <>
struct Binding<Drawing::Curve> : Creatable<YkrDrawingCurveData, YkrDrawingCurveGet, YkrDrawingCurveCreate> {};
template <>
struct Binding<Drawing::FilledArea>
    : Creatable<YkrDrawingFilledAreaData, YkrDrawingFilledAreaGet, YkrDrawingFilledAreaCreate> {};
template <>
struct Binding<Drawing::Model> : Creatable<YkrDrawingModelData, YkrDrawingModelGet, YkrDrawingModelCreate> {};
template <>
struct Binding<Drawing::Picture> : Creatable<YkrDrawingPictureData, YkrDrawingPictureGet, YkrDrawingPictureCreate> {};
template <>
struct Binding<Drawing::Sheet> : Creatable<YkrDrawingSheetData, YkrDrawingSheetGet, YkrDrawingSheetCreate> {};
template <>
struct Binding<Drawing::SheetFormat>
    : Creatable<YkrDrawingSheetFormatData, YkrDrawingSheetFormatGet, YkrDrawingSheetFormatCreate> {};
template <>
struct Binding<Drawing::Vertices> : Creatable<YkrDrawingVerticesData, YkrDrawingVerticesGet, YkrDrawingVerticesCreate> {
};
template <> struct Binding<Drawing::View> : Creatable<YkrDrawingViewData, YkrDrawingViewGet, YkrDrawingViewCreate> {};

template <> struct Binding<FRM::Feature> : ReadOnly<YkrFRMFeatureData, YkrFRMFeatureGet> {};
template <>
struct Binding<FRM::FeatureLinkedItem> : ReadOnly<YkrFRMFeatureLinkedItemData, YkrFRMFeatureLinkedItemGet> {};
template <> struct Binding<FRM::FeatureTree> : ReadOnly<YkrFRMFeatureTreeData, YkrFRMFeatureTreeGet> {};
template <> struct Binding<FRM::Parameter> : ReadOnly<YkrFRMParameterData, YkrFRMParameterGet> {};

template <> struct Binding<FRM::DoubleData> : Value<YkrFRMDoubleData> {};
template <> struct Binding<FRM::FeatureGeomEntities> : Value<YkrFRMFeatureGeomEntitiesData> {};
template <> struct Binding<FRM::FeatureType> : Value<YkrFRMFeatureTypeData> {};
template <> struct Binding<FRM::IntegerData> : Value<YkrFRMIntegerData> {};
template <> struct Binding<FRM::StringData> : Value<YkrFRMStringData> {};

} // namespace Ykr::Detail
