#pragma once

// The parts that the typed markups are made of: positions, texts, leaders, dimensions and tolerances.

#include <Ykr/Sdk/Values.h>

enum EYkrFCFIndicatorSymbol : std::int32_t {};
enum EYkrFCFIndicatorType : std::int32_t {};
enum EYkrGDTType : std::int32_t {};
enum EYkrMDAnchorPointType : std::int32_t {};
enum EYkrMDDimensionLineExtensionType : std::int32_t {};
enum EYkrMDDimensionLineGraphicalRepresentation : std::int32_t {};
enum EYkrMDDimensionOrientation : std::int32_t {};
enum EYkrMDDimensionSymbolShape : std::int32_t {};
enum EYkrMDDimensionSymbolType : std::int32_t {};
enum EYkrMDDimensionType : std::int32_t {};
enum EYkrMDGDTModifierType : std::int32_t {};
enum EYkrMDTextPropertiesFormat : std::int32_t {};
enum EYkrMDTextPropertiesJustification : std::int32_t {};
enum EYkrMDTextPropertiesScore : std::int32_t {};
enum YkrMDGDTValueType : std::int32_t {};
enum YkrMDLeaderSymbolType : std::int32_t {};

struct YkrMDPosition2DData {
    std::uint16_t StructSize = sizeof(YkrMDPosition2DData);
    YkrVector2dData Position;
    double Offset{};
    YkrHandle Plane{};
};
static_assert(sizeof(YkrMDPosition2DData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrMDPosition2DData> = true;

struct YkrMDPosition3DData {
    std::uint16_t StructSize = sizeof(YkrMDPosition3DData);
    YkrVector3dData Position;
};
static_assert(sizeof(YkrMDPosition3DData) == 40);
template <> inline constexpr bool YkrIsPlain<YkrMDPosition3DData> = true;

struct YkrMDPositionReferenceData {
    std::uint16_t StructSize = sizeof(YkrMDPositionReferenceData);
    YkrHandle LinkedItem{};
    EYkrMDAnchorPointType AttachType{};
    YkrVector2dData OffsetToReference;
};
static_assert(sizeof(YkrMDPositionReferenceData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrMDPositionReferenceData> = true;

struct YkrMDTextPositionData {
    std::uint16_t StructSize = sizeof(YkrMDTextPositionData);
    YkrVector3dData Position;
    YkrVector3dData BaseVector;
    YkrVector3dData UpVector;
};
static_assert(sizeof(YkrMDTextPositionData) == 104);
template <> inline constexpr bool YkrIsPlain<YkrMDTextPositionData> = true;

struct YkrMDTextPropertiesData {
    std::uint16_t StructSize = sizeof(YkrMDTextPropertiesData);
    char* Font{};
    double Angle{};
    YkrBool Slant{};
    std::uint16_t Thickness{};
    std::uint16_t Size{};
    std::uint16_t LineStyle{};
    double Char_Height{};
    double Char_Spacing{};
    double Char_Width{};
    std::uint16_t CharFixedRatioMode{};
    EYkrMDTextPropertiesScore GlobalTextScoring{};
    EYkrMDTextPropertiesFormat Format{};
    EYkrMDTextPropertiesJustification Justification{};
};
static_assert(sizeof(YkrMDTextPropertiesData) == 72);
static_assert(offsetof(YkrMDTextPropertiesData, Justification) == 68);
template <class Visitor> void VisitBuffers(YkrMDTextPropertiesData& s, Visitor& visit) { visit.Texts(s.Font); }

struct YkrMDLeaderSymbolData {
    std::uint16_t StructSize = sizeof(YkrMDLeaderSymbolData);
    YkrMDLeaderSymbolType HeadSymbol{};
    double Length{};
    double AdditionalParameter{};
};
static_assert(sizeof(YkrMDLeaderSymbolData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMDLeaderSymbolData> = true;

struct YkrMDMarkupLeaderStubData {
    std::uint16_t StructSize = sizeof(YkrMDMarkupLeaderStubData);
    std::uint32_t ValueCount{};
    double* Values{};
    std::uint32_t* Anchors{};
};
static_assert(sizeof(YkrMDMarkupLeaderStubData) == 24);
template <class Visitor> void VisitBuffers(YkrMDMarkupLeaderStubData& s, Visitor& visit) {
    visit.Arrays(s.ValueCount, s.Values, s.Anchors);
}

struct YkrMDLeaderDefinitionData {
    std::uint16_t StructSize = sizeof(YkrMDLeaderDefinitionData);
    std::uint32_t PathLeaderPositionCount{};
    YkrHandle* PathLeaderPositions{};
    std::uint32_t GapCount{};
    double* Gaps{};
    YkrHandle HeadSymbol{};
    YkrMDLeaderSymbolType TailSymbol{};
    YkrHandle NextLeader{};
    std::uint32_t AnchorFrame{};
    std::uint32_t AnchorPoint{};
    YkrHandle Stub{};
};
static_assert(sizeof(YkrMDLeaderDefinitionData) == 72);
static_assert(offsetof(YkrMDLeaderDefinitionData, Stub) == 64);
template <class Visitor> void VisitBuffers(YkrMDLeaderDefinitionData& s, Visitor& visit) {
    visit.Arrays(s.PathLeaderPositionCount, s.PathLeaderPositions);
    visit.Arrays(s.GapCount, s.Gaps);
}

struct YkrMDDimensionSimpleToleranceFormatData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionSimpleToleranceFormatData);
    char* Name{};
    std::int32_t Type{};
    std::int32_t Separ_1{};
    std::int32_t Separ_2{};
    double SymbolH{};
    std::int32_t SepTo_1{};
    std::int32_t SepTo_2{};
    std::int32_t SepTo_3{};
    std::int32_t Trailing{};
    std::int32_t FractLine{};
    std::int32_t PtOnValue{};
    std::int32_t AnchorPt{};
    double IntX{};
    double IntY{};
    double ExtX{};
    double ExtY{};
    std::int32_t MergeSame{};
    std::int32_t ShowNull{};
    double Scale{};
};
static_assert(sizeof(YkrMDDimensionSimpleToleranceFormatData) == 120);
static_assert(offsetof(YkrMDDimensionSimpleToleranceFormatData, Scale) == 112);
template <class Visitor> void VisitBuffers(YkrMDDimensionSimpleToleranceFormatData& s, Visitor& visit) {
    visit.Texts(s.Name);
}

struct YkrMDDimensionCombinedToleranceFormatData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionCombinedToleranceFormatData);
    char* Name{};
    std::int32_t Type{};
    YkrHandle ToleranceFormat1{};
    double ExtX1{};
    double ExtY1{};
    std::int32_t AnchorPt1{};
    std::int32_t PtOnValue1{};
    std::int32_t Separ_1{};
    YkrHandle ToleranceFormat2{};
    double ExtX2{};
    double ExtY2{};
    std::int32_t AnchorPt2{};
    std::int32_t PtOnValue2{};
    std::int32_t Separ_2{};
};
static_assert(sizeof(YkrMDDimensionCombinedToleranceFormatData) == 104);
static_assert(offsetof(YkrMDDimensionCombinedToleranceFormatData, Separ_2) == 96);
template <class Visitor> void VisitBuffers(YkrMDDimensionCombinedToleranceFormatData& s, Visitor& visit) {
    visit.Texts(s.Name);
}

struct YkrMDDimensionValueFormatData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionValueFormatData);
    char* Name{};
    std::int32_t Type{};
    std::int32_t Unit{};
    double GlobFact{};
    std::int32_t NulFac_1{};
    std::int32_t NulFac_2{};
    std::int32_t Exise{};
    std::int32_t Sep1000{};
    double Fact_1{};
    double Fact_2{};
    double Fact_3{};
    double ValPos_1{};
    double ValPos_2{};
    double ValPos_3{};
    char* Separ_1{};
    char* Separ_2{};
    char* Separ_3{};
    double SepScl_1{};
    double SepScl_2{};
    double SepScl_3{};
    double SepPos_1{};
    double SepPos_2{};
    double SepPos_3{};
    double RestY{};
    std::int32_t FinZer{};
    std::int32_t SepNum{};
    std::int32_t TypFrac{};
    std::int32_t SepDen{};
    double OperY{};
    std::int32_t NulOther{};
    double ResScl{};
    std::int32_t Fact{};
    double RestX{};
};
static_assert(sizeof(YkrMDDimensionValueFormatData) == 232);
static_assert(offsetof(YkrMDDimensionValueFormatData, RestX) == 224);
template <class Visitor> void VisitBuffers(YkrMDDimensionValueFormatData& s, Visitor& visit) {
    visit.Texts(s.Name, s.Separ_1, s.Separ_2, s.Separ_3);
}

struct YkrMDDimensionValueData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionValueData);
    std::int32_t Type{};
    YkrBool Format{};
    double Accuracy{};
    double ToleranceAccuracy{};
    char* FakeValue{};
    double TolNumSup{};
    double TolNumInf{};
    char* TolTxtSup{};
    char* TolTxtInf{};
    char* BeforeText{};
    char* AfterText{};
    char* AboveText{};
    char* BelowText{};
    std::uint16_t LastSeparDefinedNum{};
    YkrHandle DimValueFormat{};
    YkrHandle ToleranceFormat{};
    std::int32_t Option{};
    double DeltaForMinMax{};
    YkrHandle ChamferDimSecondValue{};
};
static_assert(sizeof(YkrMDDimensionValueData) == 152);
static_assert(offsetof(YkrMDDimensionValueData, ChamferDimSecondValue) == 144);
template <class Visitor> void VisitBuffers(YkrMDDimensionValueData& s, Visitor& visit) {
    visit.Texts(s.FakeValue, s.TolTxtSup, s.TolTxtInf, s.BeforeText, s.AfterText, s.AboveText, s.BelowText);
}

struct YkrMDDimensionLineSymbolData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionLineSymbolData);
    EYkrMDDimensionSymbolShape Shape{};
    std::uint32_t LineColor{};
    float Thickness{};
    float ArrowLength{};
    float ArrowAngle{};
};
static_assert(sizeof(YkrMDDimensionLineSymbolData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionLineSymbolData> = true;

struct YkrMDDimensionSecondPartData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionSecondPartData);
    EYkrMDDimensionOrientation Orientation{};
    double Angle{};
    double OffSet{};
};
static_assert(sizeof(YkrMDDimensionSecondPartData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionSecondPartData> = true;

struct YkrMDDimensionForeshortenedData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionForeshortenedData);
    YkrBool TextPosition{};
    YkrBool Orientation{};
    double Angle{};
    float Ratio{};
    std::uint16_t PointScale{};
};
static_assert(sizeof(YkrMDDimensionForeshortenedData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionForeshortenedData> = true;

struct YkrMDDimensionLineData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionLineData);
    YkrHandle Symbol1{};
    YkrHandle Symbol2{};
    YkrHandle LeaderSymbol{};
    EYkrMDDimensionLineGraphicalRepresentation GraphRepresentation{};
    YkrHandle SecondPart{};
    std::uint16_t Style{};
    float Thickness{};
    std::uint16_t Reversal{};
    YkrHandle Foreshortened{};
    double LeaderAngle{};
    EYkrMDDimensionLineExtensionType Extension{};
    YkrHandle ExplicitCurve{};
};
static_assert(sizeof(YkrMDDimensionLineData) == 96);
static_assert(offsetof(YkrMDDimensionLineData, ExplicitCurve) == 88);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionLineData> = true;

struct YkrMDDimensionFunnelData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionFunnelData);
    std::uint16_t Index{};
    YkrBool Mode{};
    double Angle{};
    double Height{};
    double Width{};
};
static_assert(sizeof(YkrMDDimensionFunnelData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionFunnelData> = true;

struct YkrMDDimensionExtremityData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionExtremityData);
    YkrBool Show{};
    double Blanking{};
    double Overrun{};
};
static_assert(sizeof(YkrMDDimensionExtremityData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionExtremityData> = true;

struct YkrMDDimensionExtentionLineData {
    std::uint16_t StructSize = sizeof(YkrMDDimensionExtentionLineData);
    YkrHandle Funnel{};
    YkrMDDimensionExtremityData Extremity1;
    YkrMDDimensionExtremityData Extremity2;
    double LineSlant{};
    std::uint16_t Style{};
    float Thickness{};
};
static_assert(sizeof(YkrMDDimensionExtentionLineData) == 80);
static_assert(offsetof(YkrMDDimensionExtentionLineData, Thickness) == 76);
template <> inline constexpr bool YkrIsPlain<YkrMDDimensionExtentionLineData> = true;

struct YkrMDToleranceSizeValueData {
    std::uint16_t StructSize = sizeof(YkrMDToleranceSizeValueData);
    EYkrMDDimensionType Type{};
    YkrMDDimensionValueData MainValue;
    YkrHandle DualValue{};
    double Value{};
    char* Separator{};
    EYkrMDDimensionSymbolType Symbol{};
};
static_assert(sizeof(YkrMDToleranceSizeValueData) == 192);
static_assert(offsetof(YkrMDToleranceSizeValueData, Symbol) == 184);
template <class Visitor> void VisitBuffers(YkrMDToleranceSizeValueData& s, Visitor& visit) {
    visit.Embedded(s.MainValue);
    visit.Texts(s.Separator);
}

struct YkrMDToleranceSizeData {
    std::uint16_t StructSize = sizeof(YkrMDToleranceSizeData);
    std::uint32_t ToleranceSizeValueCount{};
    YkrHandle* ToleranceSizeValues{};
};
static_assert(sizeof(YkrMDToleranceSizeData) == 16);
template <class Visitor> void VisitBuffers(YkrMDToleranceSizeData& s, Visitor& visit) {
    visit.Arrays(s.ToleranceSizeValueCount, s.ToleranceSizeValues);
}

struct YkrMDFCValueData {
    std::uint16_t StructSize = sizeof(YkrMDFCValueData);
    double DoubleValue{};
    char* StringValue{};
    YkrBool IsValue{};
};
static_assert(sizeof(YkrMDFCValueData) == 32);
template <class Visitor> void VisitBuffers(YkrMDFCValueData& s, Visitor& visit) { visit.Texts(s.StringValue); }

struct YkrMDFCProjectedZoneData {
    std::uint16_t StructSize = sizeof(YkrMDFCProjectedZoneData);
    YkrMDFCValueData Length;
    void* Position{}; ///< Opaque, and the SDK's.
};
static_assert(sizeof(YkrMDFCProjectedZoneData) == 48);
template <class Visitor> void VisitBuffers(YkrMDFCProjectedZoneData& s, Visitor& visit) { visit.Embedded(s.Length); }

struct YkrMDFCTolerancePerUnitData {
    std::uint16_t StructSize = sizeof(YkrMDFCTolerancePerUnitData);
    double UnitLengthOrAreaFirstValue{};
    void* UnitAreaSecondLength{}; ///< Opaque, and the SDK's.
    YkrHandle RefinementZone{};
};
static_assert(sizeof(YkrMDFCTolerancePerUnitData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrMDFCTolerancePerUnitData> = true;

struct YkrMDFCFToleranceValueData {
    std::uint16_t StructSize = sizeof(YkrMDFCFToleranceValueData);
    YkrMDFCValueData Value;
    YkrHandle TolerancePerUnit{};
    YkrHandle ProjectedZone{};
    YkrHandle ProfileTolerance{};
    YkrHandle MaximumBonus{};
    YkrMDGDTValueType ValueType{};
    EYkrMDGDTModifierType Modifier{};
    YkrBool FreeState{};
    YkrBool Statistical{};
    YkrHandle Next{};
};
static_assert(sizeof(YkrMDFCFToleranceValueData) == 96);
static_assert(offsetof(YkrMDFCFToleranceValueData, Next) == 88);
template <class Visitor> void VisitBuffers(YkrMDFCFToleranceValueData& s, Visitor& visit) { visit.Embedded(s.Value); }

struct YkrMDFCFRowDatumData {
    std::uint16_t StructSize = sizeof(YkrMDFCFRowDatumData);
    char* Datum{};
    EYkrMDGDTModifierType Modifier{};
    YkrHandle Next{};
    YkrHandle LinkedItem{};
};
static_assert(sizeof(YkrMDFCFRowDatumData) == 40);
template <class Visitor> void VisitBuffers(YkrMDFCFRowDatumData& s, Visitor& visit) { visit.Texts(s.Datum); }

struct YkrMDFCFIndicatorData {
    std::uint16_t StructSize = sizeof(YkrMDFCFIndicatorData);
    EYkrFCFIndicatorType Type{};
    EYkrFCFIndicatorSymbol Symbol{};
    YkrHandle Datum{};
};
static_assert(sizeof(YkrMDFCFIndicatorData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMDFCFIndicatorData> = true;

struct YkrMDFCFDraftingRowData {
    std::uint16_t StructSize = sizeof(YkrMDFCFDraftingRowData);
    EYkrGDTType Type{};
    std::uint32_t TextCount{};
    char** TextsInBoxes{};
};
static_assert(sizeof(YkrMDFCFDraftingRowData) == 24);
template <class Visitor> void VisitBuffers(YkrMDFCFDraftingRowData& s, Visitor& visit) {
    visit.Arrays(s.TextCount, s.TextsInBoxes);
}

struct YkrMDFCFDrawingRowData {
    std::uint16_t StructSize = sizeof(YkrMDFCFDrawingRowData);
    EYkrGDTType Type{};
    char* Value{};
    YkrHandle SemanticValue{};
    YkrHandle Primary{};
    YkrHandle Secondary{};
    YkrHandle Tertiary{};
};
static_assert(sizeof(YkrMDFCFDrawingRowData) == 48);
static_assert(offsetof(YkrMDFCFDrawingRowData, Tertiary) == 40);
template <class Visitor> void VisitBuffers(YkrMDFCFDrawingRowData& s, Visitor& visit) { visit.Texts(s.Value); }

struct YkrMDFeatureControlFrameData {
    std::uint16_t StructSize = sizeof(YkrMDFeatureControlFrameData);
    std::uint32_t RowCount{};
    YkrHandle* Rows{};
    std::uint32_t IndicatorCount{};
    YkrHandle* Indicators{};
};
static_assert(sizeof(YkrMDFeatureControlFrameData) == 32);
template <class Visitor> void VisitBuffers(YkrMDFeatureControlFrameData& s, Visitor& visit) {
    visit.Arrays(s.RowCount, s.Rows);
    visit.Arrays(s.IndicatorCount, s.Indicators);
}
