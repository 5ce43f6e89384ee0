#pragma once

// The structures of what a markup says: its common definition, and one for each type.

#include <Ykr/Sdk/MD.h>
#include <Ykr/Sdk/Values.h>

enum EYkrMarkupFrameType : std::int32_t {};
enum EYkrLeaderAlignementType : std::int32_t {};
enum EYkrMDBalloonShape : std::int32_t {};
enum EYkrMDRoughnessType : std::int32_t {};
enum EYkrMDRoughnessMode : std::int32_t {};
enum EYkrMDRoughnessContactArea : std::int32_t {};
enum EYkrMDDimensionDualDisplay : std::int32_t {};
enum EYkrMDDimensionScore : std::int32_t {};
enum EYkrMDDimensionFrame : std::int32_t {};
enum EYkrMDLineWeldingType : std::int32_t {};
enum EYkrMDLineWeldingSupplSymbolType : std::int32_t {};
enum EYkrMDLineWeldingFinishSymbol : std::int32_t {};
enum EYkrMDSpotWeldType : std::int32_t {};
enum EYkrMDSpotWeldThickness : std::int32_t {};
enum EYkrLocatorSymbol : std::int32_t {};
enum EYkrLocatorType : std::int32_t {};
enum EYkrLocatorSubType : std::int32_t {};
enum EYkrLocatorCoordinatePlane : std::int32_t {};
enum EYkrLocatorChangeLevel : std::int32_t {};
enum EYkrMDMarkupDisplayType : std::int32_t {};

struct YkrMarkupDefinitionData {
    std::uint16_t StructSize = sizeof(YkrMarkupDefinitionData);
    YkrHandle Attach{};
    EYkrMDAnchorPointType AttachType{};
    double AttachAngle{};
    YkrBool DisplayParallelOnScreen{};
    YkrBool Zoomable{};
    YkrBool LeaderNotIntersectWithBox{};
};
static_assert(sizeof(YkrMarkupDefinitionData) == 40);
template <> inline constexpr bool YkrIsPlain<YkrMarkupDefinitionData> = true;

struct YkrMarkupTextData {
    std::uint16_t StructSize = sizeof(YkrMarkupTextData);
    std::uint32_t LineCount{};
    char** Lines{};
    std::uint32_t FileLinkCount{};
    char** FileLinks{};
    double WrappingWidth{};
    EYkrMarkupFrameType FrameType{};
    EYkrLeaderAlignementType LeaderAlignementType{};
    YkrHandle TextProperties{};
    YkrHandle TextPosition{};
};
static_assert(sizeof(YkrMarkupTextData) == 64);
template <class Visitor> void VisitBuffers(YkrMarkupTextData& data, Visitor& visit) {
    visit.Arrays(data.LineCount, data.Lines);
    visit.Arrays(data.FileLinkCount, data.FileLinks);
}

struct YkrMarkupRichTextData {
    std::uint16_t StructSize = sizeof(YkrMarkupRichTextData);
    char* RichText{};
    std::uint32_t Length{};
    std::uint32_t FileLinkCount{};
    char** FileLinks{};
    double WrappingWidth{};
    EYkrMarkupFrameType FrameType{};
    EYkrLeaderAlignementType LeaderAlignementType{};
    YkrHandle TextPosition{};
};
static_assert(sizeof(YkrMarkupRichTextData) == 56);
template <class Visitor> void VisitBuffers(YkrMarkupRichTextData& data, Visitor& visit) {
    visit.Arrays(data.Length, data.RichText);
    visit.Arrays(data.FileLinkCount, data.FileLinks);
}

struct YkrMarkupBalloonData {
    std::uint16_t StructSize = sizeof(YkrMarkupBalloonData);
    char* UpText{};
    char* DownText{};
    EYkrMDBalloonShape BalloonShape{};
    double BallownSize{};
    YkrHandle TextPosition{};
    std::uint32_t FileLinkCount{};
    char** FileLinks{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupBalloonData) == 72);
template <class Visitor> void VisitBuffers(YkrMarkupBalloonData& data, Visitor& visit) {
    visit.Texts(data.UpText, data.DownText);
    visit.Arrays(data.FileLinkCount, data.FileLinks);
}

struct YkrMarkupCoordinateData {
    std::uint16_t StructSize = sizeof(YkrMarkupCoordinateData);
    double LitDimensionedX{};
    double LitDimensionedY{};
    double LitDimensionedZ{};
    YkrBool Type3D{};
    YkrHandle TextPosition{};
};
static_assert(sizeof(YkrMarkupCoordinateData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrMarkupCoordinateData> = true;

struct YkrMarkupDatumData {
    std::uint16_t StructSize = sizeof(YkrMarkupDatumData);
    char* UpText{};
    char* DownText{};
    YkrBool Target{};
    YkrBool Diameter{};
    YkrBool Individual{};
    YkrHandle TextProperties{};
    char* AboveText{};
    char* BelowText{};
    char* BeforeText{};
    char* AfterText{};
};
static_assert(sizeof(YkrMarkupDatumData) == 72);
template <class Visitor> void VisitBuffers(YkrMarkupDatumData& data, Visitor& visit) {
    visit.Texts(data.UpText, data.DownText, data.AboveText, data.BelowText, data.BeforeText, data.AfterText);
}

struct YkrMarkupGDTData {
    std::uint16_t StructSize = sizeof(YkrMarkupGDTData);
    char* AboveText{};
    char* BelowText{};
    char* BeforeText{};
    char* AfterText{};
    std::uint32_t MarkupToleranceCount{};
    YkrHandle* MarkupTolerances{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupGDTData) == 64);
template <class Visitor> void VisitBuffers(YkrMarkupGDTData& data, Visitor& visit) {
    visit.Texts(data.AboveText, data.BelowText, data.BeforeText, data.AfterText);
    visit.Arrays(data.MarkupToleranceCount, data.MarkupTolerances);
}

struct YkrMarkupRoughnessData {
    std::uint16_t StructSize = sizeof(YkrMarkupRoughnessData);
    char* Field1{};
    char* Field2{};
    char* Field3{};
    char* Field4{};
    char* Field5{};
    char* Field6{};
    char* Field7{};
    char* Field8{};
    char* RoughMode{};
    EYkrMDRoughnessType RoughnessType{};
    EYkrMDRoughnessMode RoughnessMode{};
    EYkrMDRoughnessContactArea RoughContactArea{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupRoughnessData) == 104);
template <class Visitor> void VisitBuffers(YkrMarkupRoughnessData& data, Visitor& visit) {
    visit.Texts(data.Field1, data.Field2, data.Field3, data.Field4, data.Field5, data.Field6, data.Field7, data.Field8,
                data.RoughMode);
}

struct YkrMarkupDimensionData {
    std::uint16_t StructSize = sizeof(YkrMarkupDimensionData);
    EYkrMDDimensionType Type{};
    YkrHandle MainValue{};
    YkrHandle DualValue{};
    EYkrMDDimensionDualDisplay DualDisplay{};
    double Value{};
    EYkrMDDimensionSymbolType Symbol{};
    EYkrMDDimensionSymbolType AdditionnalSymbol{};
    char* Suffixe{};
    char* Prefixe{};
    YkrHandle ExtentionLine{};
    YkrHandle Line{};
    EYkrMDDimensionOrientation Orientation{};
    YkrVector3dData OffSet{};
    std::uint16_t Position{};
    EYkrMDDimensionScore DimScore{};
    std::uint16_t Score{};
    std::uint16_t ScoreGroup{};
    EYkrMDDimensionFrame DimFrame{};
    std::uint16_t Frame{};
    std::uint16_t FrameGroup{};
    YkrHandle TextProperties{};
    double ChamferDimSecondValue{};
};
static_assert(sizeof(YkrMarkupDimensionData) == 160);
template <class Visitor> void VisitBuffers(YkrMarkupDimensionData& data, Visitor& visit) {
    visit.Embedded(data.OffSet);
    visit.Texts(data.Suffixe, data.Prefixe);
}

struct YkrMarkupLineWeldingData {
    std::uint16_t StructSize = sizeof(YkrMarkupLineWeldingData);
    EYkrMDLineWeldingType ArrowSideType{};
    EYkrMDLineWeldingSupplSymbolType ArrowSideSupplType{};
    char* ArrowSideValue{};
    char* ArrowSideLongitudinalValue{};
    char* ArrowSideStaggeredValue{};
    EYkrMDLineWeldingFinishSymbol ArrowSideFinishSymbol{};
    char* ArrowSideAngle{};
    char* ArrowSideNumRootDepth{};
    char* ArrowSideSize{};
    char* ArrowSidePitch{};
    EYkrMDLineWeldingType OtherSideType{};
    EYkrMDLineWeldingSupplSymbolType OtherSideSupplType{};
    char* OtherSideValue{};
    char* OtherSideLongitudinalValue{};
    char* OtherSideStaggeredValue{};
    EYkrMDLineWeldingFinishSymbol OtherSideFinishSymbol{};
    char* OtherSideAngle{};
    char* OtherSideNumRootDepth{};
    char* OtherSideSize{};
    char* OtherSidePitch{};
    char* Standard{};
    std::uint32_t ProcessCount{};
    char** Process{};
    std::uint32_t CoordinateEntitiesNoteCount{};
    char** CoordinateEntitiesNotes{};
    std::uint32_t ProcessNoteCount{};
    char** ProcessNotes{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupLineWeldingData) == 216);
template <class Visitor> void VisitBuffers(YkrMarkupLineWeldingData& data, Visitor& visit) {
    visit.Texts(data.ArrowSideValue, data.ArrowSideLongitudinalValue, data.ArrowSideStaggeredValue, data.ArrowSideAngle,
                data.ArrowSideNumRootDepth, data.ArrowSideSize, data.ArrowSidePitch, data.OtherSideValue,
                data.OtherSideLongitudinalValue, data.OtherSideStaggeredValue, data.OtherSideAngle,
                data.OtherSideNumRootDepth, data.OtherSideSize, data.OtherSidePitch, data.Standard);
    visit.Arrays(data.ProcessCount, data.Process);
    visit.Arrays(data.CoordinateEntitiesNoteCount, data.CoordinateEntitiesNotes);
    visit.Arrays(data.ProcessNoteCount, data.ProcessNotes);
}

struct YkrMarkupSpotWeldingData {
    std::uint16_t StructSize = sizeof(YkrMarkupSpotWeldingData);
    EYkrMDSpotWeldType Type{};
    EYkrMDSpotWeldThickness Thickness{};
    YkrBool IsCritical{};
    double Diameter{};
    char* JointId{};
    char* GroupId{};
    char* Process{};
    std::uint32_t CoordinateEntitiesNoteCount{};
    char** CoordinateEntitiesNotes{};
    YkrVector3dData ApproachVector{};
    YkrVector3dData ClampingVector{};
    YkrVector3dData NormalVector{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupSpotWeldingData) == 168);
template <class Visitor> void VisitBuffers(YkrMarkupSpotWeldingData& data, Visitor& visit) {
    visit.Embedded(data.ApproachVector, data.ClampingVector, data.NormalVector);
    visit.Texts(data.JointId, data.GroupId, data.Process);
    visit.Arrays(data.CoordinateEntitiesNoteCount, data.CoordinateEntitiesNotes);
}

struct YkrMarkupFastenerData {
    std::uint16_t StructSize = sizeof(YkrMarkupFastenerData);
    double Diameter1{};
    double Depth1{};
    double Diameter2{};
    double Depth2{};
    double Diameter3{};
    double Depth3{};
    double Diameter4{};
    double Depth4{};
    char* Type{};
    char* TypeId{};
    char* SubtypeId{};
    std::uint32_t NoteTextCount{};
    char** NoteTextsNotes{};
    std::uint16_t DecimalPlaces{};
    YkrVector3dData AxisVector{};
    YkrVector3dData IndexVector{};
    YkrVector3dData OptionalVector{};
    std::uint32_t CoordinateEntitiesNoteCount{};
    char** CoordinateEntitiesNotes{};
    char* Standard{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupFastenerData) == 248);
template <class Visitor> void VisitBuffers(YkrMarkupFastenerData& data, Visitor& visit) {
    visit.Embedded(data.AxisVector, data.IndexVector, data.OptionalVector);
    visit.Texts(data.Type, data.TypeId, data.SubtypeId, data.Standard);
    visit.Arrays(data.NoteTextCount, data.NoteTextsNotes);
    visit.Arrays(data.CoordinateEntitiesNoteCount, data.CoordinateEntitiesNotes);
}

struct YkrMarkupLocatorData {
    std::uint16_t StructSize = sizeof(YkrMarkupLocatorData);
    EYkrLocatorSymbol Symbol{};
    EYkrLocatorType Type{};
    EYkrLocatorSubType SubType{};
    EYkrLocatorCoordinatePlane CoordinatePlane{};
    EYkrLocatorChangeLevel ChangeLevel{};
    std::uint32_t DecimalPlaces{};
    char* NoteFont{};
    char* Note{};
    char* PartNumberFont{};
    char* PartNumber{};
    std::uint32_t CoordinateEntitiesNoteCount{};
    char** CoordinateEntitiesNotesFont{};
    char** CoordinateEntitiesNotes{};
    YkrVector3dData HotSpot{};
    YkrVector3dData PunchDirection{};
    YkrVector3dData PinDirection{};
    YkrVector3dData NormalDirection{};
    std::uint32_t Unit{};
    double Accuracy{};
    std::uint16_t Subscripts{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupLocatorData) == 248);
template <class Visitor> void VisitBuffers(YkrMarkupLocatorData& data, Visitor& visit) {
    visit.Embedded(data.HotSpot, data.PunchDirection, data.PinDirection, data.NormalDirection);
    visit.Texts(data.NoteFont, data.Note, data.PartNumberFont, data.PartNumber);
    visit.Arrays(data.CoordinateEntitiesNoteCount, data.CoordinateEntitiesNotesFont, data.CoordinateEntitiesNotes);
}

struct YkrMarkupMeasurementPointData {
    std::uint16_t StructSize = sizeof(YkrMarkupMeasurementPointData);
    char* Level{};
    YkrVector3dData Location{};
    YkrVector3dData MeasurementVector{};
    YkrVector3dData CoordinationVector{};
    YkrVector3dData NormalVector{};
    std::uint32_t CoordinateEntitiesNoteCount{};
    char** CoordinateEntitiesNotesFont{};
    char** CoordinateEntitiesNotes{};
    EYkrMDMarkupDisplayType DisplayType{};
    YkrHandle TextProperties{};
};
static_assert(sizeof(YkrMarkupMeasurementPointData) == 184);
template <class Visitor> void VisitBuffers(YkrMarkupMeasurementPointData& data, Visitor& visit) {
    visit.Embedded(data.Location, data.MeasurementVector, data.CoordinationVector, data.NormalVector);
    visit.Texts(data.Level);
    visit.Arrays(data.CoordinateEntitiesNoteCount, data.CoordinateEntitiesNotesFont, data.CoordinateEntitiesNotes);
}
