#pragma once

#include <Ykr/Sdk/EntryPoints/MD.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<MD::Position> : HandleOnly {};
template <> struct Binding<MD::Position2D> : ReadOnly<YkrMDPosition2DData, YkrMDPosition2DGet> {};
template <> struct Binding<MD::Position3D> : ReadOnly<YkrMDPosition3DData, YkrMDPosition3DGet> {};
template <> struct Binding<MD::PositionReference> : ReadOnly<YkrMDPositionReferenceData, YkrMDPositionReferenceGet> {};
template <> struct Binding<MD::TextPosition> : ReadOnly<YkrMDTextPositionData, YkrMDTextPositionGet> {};
template <> struct Binding<MD::TextProperties> : ReadOnly<YkrMDTextPropertiesData, YkrMDTextPropertiesGet> {};
template <> struct Binding<MD::LeaderSymbol> : ReadOnly<YkrMDLeaderSymbolData, YkrMDLeaderSymbolGet> {};
template <> struct Binding<MD::MarkupLeaderStub> : ReadOnly<YkrMDMarkupLeaderStubData, YkrMDMarkupLeaderStubGet> {};
template <> struct Binding<MD::LeaderDefinition> : ReadOnly<YkrMDLeaderDefinitionData, YkrMDLeaderDefinitionGet> {};
template <> struct Binding<MD::Dim::ToleranceFormat> : HandleOnly {};
template <>
struct Binding<MD::Dim::SimpleToleranceFormat>
    : ReadOnly<YkrMDDimensionSimpleToleranceFormatData, YkrMDDimensionSimpleToleranceFormatGet> {};
template <>
struct Binding<MD::Dim::CombinedToleranceFormat>
    : ReadOnly<YkrMDDimensionCombinedToleranceFormatData, YkrMDDimensionCombinedToleranceFormatGet> {};
template <>
struct Binding<MD::Dim::ValueFormat> : ReadOnly<YkrMDDimensionValueFormatData, YkrMDDimensionValueFormatGet> {};
template <> struct Binding<MD::Dim::Value> : ReadOnly<YkrMDDimensionValueData, YkrMDDimensionValueGet> {};
template <>
struct Binding<MD::Dim::LineSymbol> : ReadOnly<YkrMDDimensionLineSymbolData, YkrMDDimensionLineSymbolGet> {};
template <>
struct Binding<MD::Dim::SecondPart> : ReadOnly<YkrMDDimensionSecondPartData, YkrMDDimensionSecondPartGet> {};
template <>
struct Binding<MD::Dim::Foreshortened> : ReadOnly<YkrMDDimensionForeshortenedData, YkrMDDimensionForeshortenedGet> {};
template <> struct Binding<MD::Dim::Line> : ReadOnly<YkrMDDimensionLineData, YkrMDDimensionLineGet> {};
template <> struct Binding<MD::Dim::Funnel> : ReadOnly<YkrMDDimensionFunnelData, YkrMDDimensionFunnelGet> {};
template <> struct Binding<MD::Dim::Extremity> : ReadOnly<YkrMDDimensionExtremityData, YkrMDDimensionExtremityGet> {};
template <>
struct Binding<MD::Dim::ExtentionLine> : ReadOnly<YkrMDDimensionExtentionLineData, YkrMDDimensionExtentionLineGet> {};
template <> struct Binding<MD::Tolerance> : HandleOnly {};
template <>
struct Binding<MD::ToleranceSizeValue> : ReadOnly<YkrMDToleranceSizeValueData, YkrMDToleranceSizeValueGet> {};
template <> struct Binding<MD::ToleranceSize> : ReadOnly<YkrMDToleranceSizeData, YkrMDToleranceSizeGet> {};
template <> struct Binding<MD::FCF::Value> : ReadOnly<YkrMDFCValueData, YkrMDFCValueGet> {};
template <> struct Binding<MD::FCF::ProjectedZone> : ReadOnly<YkrMDFCProjectedZoneData, YkrMDFCProjectedZoneGet> {};
template <>
struct Binding<MD::FCF::TolerancePerUnit> : ReadOnly<YkrMDFCTolerancePerUnitData, YkrMDFCTolerancePerUnitGet> {};
template <>
struct Binding<MD::FCF::ToleranceValue> : ReadOnly<YkrMDFCFToleranceValueData, YkrMDFCFToleranceValueGet> {};
template <> struct Binding<MD::FCF::RowDatum> : ReadOnly<YkrMDFCFRowDatumData, YkrMDFCFRowDatumGet> {};
template <> struct Binding<MD::FCF::Indicator> : ReadOnly<YkrMDFCFIndicatorData, YkrMDFCFIndicatorGet> {};
template <> struct Binding<MD::FCF::DraftingRow> : ReadOnly<YkrMDFCFDraftingRowData, YkrMDFCFDraftingRowGet> {};
template <> struct Binding<MD::FCF::DrawingRow> : ReadOnly<YkrMDFCFDrawingRowData, YkrMDFCFDrawingRowGet> {};
template <> struct Binding<MD::FCF::Row> : HandleOnly {};
template <>
struct Binding<MD::FeatureControlFrame> : ReadOnly<YkrMDFeatureControlFrameData, YkrMDFeatureControlFrameGet> {};
template <>
struct Binding<MD::SemanticFeatureControlFrame>
    : ReadOnly<YkrMDFeatureControlFrameData, YkrMDSemanticFeatureControlFrameGet> {};

} // namespace Ykr::Detail
