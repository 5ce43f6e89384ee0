/*
 * Describes, field by field, the records that callers and the SDK exchange about 3D content in PDF
 * files. A record opens with a size field, then carries plain values, handles, and raw pointers,
 * the array pointers paired with a count. Next to each record stands either a VisitBuffers
 * overload, which sorts its pointers and nested records into kinds for a visitor, or a YkrIsPlain
 * specialization where there is nothing to sort. The visitor decides what happens to them, so a
 * new pointer member must also be named in the overload. The static_assert lines pin the binary
 * layout and hold with 8-byte pointers.
 */
#pragma once

// The structures of 3D content in PDF documents: streams, artworks, annotations, views, animations, scene nodes and
// the tables that widgets and 3D objects are bound to.

#include <Ykr/Sdk/PDFWidgets.h>
#include <Ykr/Sdk/Values.h>

// These enumerations name no values here. The fixed underlying type keeps each at 4 bytes, which
// the asserted offsets rely on, and lets it hold any 32-bit number. An integer does not convert to
// them implicitly, so an assignment needs a cast or a braced type name.
enum YkrPDFEActivateWhen : std::int32_t {};
enum YkrPDFEAnimationStyle : std::int32_t {};
enum YkrPDFEDesactivateWhen : std::int32_t {};
enum YkrPDFEDirection : std::int32_t {};
enum YkrPDFELighting : std::int32_t {};
enum YkrPDFEModelFileNodeType : std::int32_t {};
enum YkrPDFEProjectionMode : std::int32_t {};

/// A 3D stream found in a PDF file. Its bytes are binary and have no terminator.
struct YkrStream3DPDFData {
    // The initializer writes the size whenever a record is created in the normal way. Clearing a
    // record with memset afterwards would wipe it, so reset one by assigning a fresh value
    // instead.
    std::uint16_t StructSize = sizeof(YkrStream3DPDFData);
    // This is the only measure of the data. A zero byte may occur anywhere in Stream, so strlen
    // would give too short a result.
    std::uint32_t Length{};
    char* Stream{};
    YkrBool IsPrc{};
    std::uint32_t Identifier{};
};
// Length sits at 4, Stream at 8 and IsPrc at 16; three bytes of padding then bring Identifier to
// 20. With 4-byte pointers the total would be 20 and not 24, so such a build stops here.
static_assert(sizeof(YkrStream3DPDFData) == 24 && offsetof(YkrStream3DPDFData, Identifier) == 20);
template <class Visitor> void VisitBuffers(YkrStream3DPDFData& stream, Visitor& visit) {
    // The bytes go through Arrays with their count and not through Texts, because they are not a
    // terminated string.
    visit.Arrays(stream.Length, stream.Stream);
}

struct YkrPDFSectionDisplayData {
    std::uint16_t StructSize = sizeof(YkrPDFSectionDisplayData);
    YkrBool IsCuttingPlaneVisible{};
    double Opacity{};
    YkrPDFRgbColorData CuttingPlaneColor;
    YkrBool IsSectionVisible{};
    YkrPDFRgbColorData IntersectionColor;
    YkrBool AddSectionCaps{};
};
// The flags are one byte wide, so the first one follows the size field directly at 2. Opacity is
// aligned to 8, the first colour fills 16 to 47, and the second flag at 48 is padded so that the
// second colour starts at 56.
static_assert(sizeof(YkrPDFSectionDisplayData) == 96 &&
              offsetof(YkrPDFSectionDisplayData, IsCuttingPlaneVisible) == 2 &&
              offsetof(YkrPDFSectionDisplayData, IntersectionColor) == 56 &&
              offsetof(YkrPDFSectionDisplayData, AddSectionCaps) == 88);
// The structure declares no pointer of its own, so this takes the place of a VisitBuffers
// overload. A specialization has to be declared before the first use of YkrIsPlain for the type,
// so keep it directly beside the structure.
template <> inline constexpr bool YkrIsPlain<YkrPDFSectionDisplayData> = true;

struct YkrPDF3DArtworkData2 {
    std::uint16_t StructSize = sizeof(YkrPDF3DArtworkData2);
    YkrHandle Stream{};
    char* JavaScriptFileName{};
    YkrBool ActivatePMICrossHighlight{};
    YkrBool AddPMISemanticInformation{};
    YkrBool KeepNativeDefaultView{};
    YkrBool UseRunTimeDisplaySettings{};
    YkrPDFEAnimationStyle AnimationStyle{};
    // Counts the handles in Animations; change the two together, since the visitor is given this
    // number as the length of the array.
    std::uint32_t AnimationCount{};
    YkrHandle* Animations{};
    YkrBool ChangePMIColor{};
    YkrPDFRgbColorData PMIColor;
    YkrPDFSectionDisplayData DisplaySection;
    YkrBool AddAdditionalGeometry{};
};
// The four flags fill 24 to 27, so AnimationStyle follows at 28 without padding. DisplaySection
// starts at 88 and takes 96 bytes, which puts the last flag at 184; a change in the size of the
// section structure therefore shows up here as well.
static_assert(sizeof(YkrPDF3DArtworkData2) == 192 && offsetof(YkrPDF3DArtworkData2, AnimationStyle) == 28 &&
              offsetof(YkrPDF3DArtworkData2, PMIColor) == 56 && offsetof(YkrPDF3DArtworkData2, DisplaySection) == 88 &&
              offsetof(YkrPDF3DArtworkData2, AddAdditionalGeometry) == 184);
template <class Visitor> void VisitBuffers(YkrPDF3DArtworkData2& artwork, Visitor& visit) {
    // Nested records are passed by reference as whole structures. Stream is left out of the
    // overload because a handle is a value and not a buffer described by this record.
    visit.Embedded(artwork.PMIColor, artwork.DisplaySection);
    visit.Texts(artwork.JavaScriptFileName);
    visit.Arrays(artwork.AnimationCount, artwork.Animations);
}

struct YkrPDF3DAnnotData {
    std::uint16_t StructSize = sizeof(YkrPDF3DAnnotData);
    YkrPDFEActivateWhen ActivateWhen{};
    YkrPDFEDesactivateWhen DesactivateWhen{};
    YkrBool ShowToolbar{};
    YkrBool OpenModelTree{};
    YkrBool DisableInteractivity{};
    std::int32_t AppearanceBorderWidth{};
    YkrBool TransparentBackground{};
    // Starts from YkrPDFUnsetColor and not from the colour structure's own defaults, unlike
    // PMIColor in the artwork.
    YkrPDFRgbColorData BackgroundColor = YkrPDFUnsetColor;
    YkrPDFELighting Lighting{};
    // The type of this field is declared in PDFWidgets.h, which is one reason why that header is
    // included here.
    YkrPDFERenderingStyle RenderingStyle{};
    YkrHandle Artwork{};
    YkrHandle PosterImage{};
    char* Name{};
};
static_assert(sizeof(YkrPDF3DAnnotData) == 88 && offsetof(YkrPDF3DAnnotData, ShowToolbar) == 12 &&
              offsetof(YkrPDF3DAnnotData, BackgroundColor) == 24 && offsetof(YkrPDF3DAnnotData, Artwork) == 64);
template <class Visitor> void VisitBuffers(YkrPDF3DAnnotData& annotation, Visitor& visit) {
    visit.Embedded(annotation.BackgroundColor);
    visit.Texts(annotation.Name);
}

struct YkrPDFViewData {
    std::uint16_t StructSize = sizeof(YkrPDFViewData);
    char* InternalName{};
    char* ExternalName{};
    YkrVector3dData Position;
    YkrVector3dData Target;
    YkrVector3dData Up;
    double Zoom{};
    YkrBool IsDefault{};
    YkrPDFRgbColorData BackgroundColor = YkrPDFUnsetColor;
    YkrPDFELighting Lighting{};
    YkrPDFERenderingStyle RenderingStyle{};
    YkrPDFEProjectionMode ProjectionMode{};
    double FieldOfView{};
};
// The three vectors take 32 bytes each from 24 on, so Zoom lands at 120 and IsDefault at 128.
// Seven bytes of padding precede the colour at 136, and four more separate ProjectionMode at 176
// from the double at 184.
static_assert(sizeof(YkrPDFViewData) == 192 && offsetof(YkrPDFViewData, BackgroundColor) == 136 &&
              offsetof(YkrPDFViewData, ProjectionMode) == 176 && offsetof(YkrPDFViewData, FieldOfView) == 184);
template <class Visitor> void VisitBuffers(YkrPDFViewData& view, Visitor& visit) {
    visit.Embedded(view.Position, view.Target, view.Up, view.BackgroundColor);
    visit.Texts(view.InternalName, view.ExternalName);
}

struct YkrPDFSnapshotOptionsData {
    std::uint16_t StructSize = sizeof(YkrPDFSnapshotOptionsData);
    std::int32_t Width{};
    std::int32_t Height{};
    YkrHandle ViewToActivate{};
};
static_assert(sizeof(YkrPDFSnapshotOptionsData) == 24);
// A handle does not stop a structure from being plain: ViewToActivate is carried as a value, and
// there is no text or array to describe.
template <> inline constexpr bool YkrIsPlain<YkrPDFSnapshotOptionsData> = true;

struct YkrPDF3DViewCarouselData {
    std::uint16_t StructSize = sizeof(YkrPDF3DViewCarouselData);
    // Counts the entries of ButtonsNames only. The names of the previous and next buttons are
    // separate texts and are not part of this number.
    std::uint32_t ButtonCount{};
    char** ButtonsNames{};
    char* PreviousButtonName{};
    char* NextButtonName{};
    YkrPDFEDirection ScrollDirection{};
    std::int32_t ScrollStep{};
    YkrBool TransitionActive{};
};
static_assert(sizeof(YkrPDF3DViewCarouselData) == 48 && offsetof(YkrPDF3DViewCarouselData, TransitionActive) == 40);
template <class Visitor> void VisitBuffers(YkrPDF3DViewCarouselData& carousel, Visitor& visit) {
    visit.Arrays(carousel.ButtonCount, carousel.ButtonsNames);
    visit.Texts(carousel.PreviousButtonName, carousel.NextButtonName);
}

/// @name Animations
/// Their tables hold the handles of what was committed before them.
/// @{
struct YkrPDFAnimationData {
    std::uint16_t StructSize = sizeof(YkrPDFAnimationData);
    char* Name{};
    std::uint32_t MotionCount{};
    // The handles form a chain that is built from the bottom up: key frames and target entities
    // first, then the motions that list them, then the animation that lists the motions, and last
    // the artwork that lists the animations.
    YkrHandle* Motions{};
    std::int32_t FramesPerSecond{};
};
static_assert(sizeof(YkrPDFAnimationData) == 40 && offsetof(YkrPDFAnimationData, FramesPerSecond) == 32);
template <class Visitor> void VisitBuffers(YkrPDFAnimationData& animation, Visitor& visit) {
    visit.Texts(animation.Name);
    visit.Arrays(animation.MotionCount, animation.Motions);
}

struct YkrPDFAnimMotionData2 {
    std::uint16_t StructSize = sizeof(YkrPDFAnimMotionData2);
    std::uint32_t TargetEntityCount{};
    YkrHandle* TargetEntities{};
    std::uint32_t KeyFrameCount{};
    YkrHandle* KeyFrames{};
    double TimeOffset{};
    YkrBool Repeat{};
};
static_assert(sizeof(YkrPDFAnimMotionData2) == 48 && offsetof(YkrPDFAnimMotionData2, Repeat) == 40);
template <class Visitor> void VisitBuffers(YkrPDFAnimMotionData2& motion, Visitor& visit) {
    // The two tables have lengths of their own, so they need two calls. Arrays given in one call
    // share one count: with 2 target entities and 5 key frames, a single call would describe one
    // of the tables with the wrong length.
    visit.Arrays(motion.TargetEntityCount, motion.TargetEntities);
    visit.Arrays(motion.KeyFrameCount, motion.KeyFrames);
}

/// The matrix starts as all zeros, not as the identity.
struct YkrPDFAnimTransformationData {
    std::uint16_t StructSize = sizeof(YkrPDFAnimTransformationData);
    double Matrix[16]{};
};
static_assert(sizeof(YkrPDFAnimTransformationData) == 136);
// The matrix lies inside the structure, 16 doubles after 8 bytes of header, which makes the 136
// bytes. There is no pointer to report, so the structure is handed over as a whole.
template <class Visitor> void VisitBuffers(YkrPDFAnimTransformationData& data, Visitor& visit) { visit.ByFields(data); }

struct YkrPDFAnimAppearanceData {
    std::uint16_t StructSize = sizeof(YkrPDFAnimAppearanceData);
    YkrPDFRgbColorData Color;
    double Opacity{};
    YkrPDFERenderingStyle RenderingStyle{};
    YkrBool ResetAppearance{};
};
static_assert(sizeof(YkrPDFAnimAppearanceData) == 56 && offsetof(YkrPDFAnimAppearanceData, ResetAppearance) == 52);
template <> inline constexpr bool YkrIsPlain<YkrPDFAnimAppearanceData> = true;

struct YkrPDFAnimCameraData {
    std::uint16_t StructSize = sizeof(YkrPDFAnimCameraData);
    YkrVector3dData Position;
    YkrVector3dData Target;
    YkrVector3dData Up;
    double Zoom{};
    YkrPDFEProjectionMode ProjectionMode{};
    double FieldOfView{};
};
static_assert(sizeof(YkrPDFAnimCameraData) == 128 && offsetof(YkrPDFAnimCameraData, ProjectionMode) == 112 &&
              offsetof(YkrPDFAnimCameraData, FieldOfView) == 120);
template <> inline constexpr bool YkrIsPlain<YkrPDFAnimCameraData> = true;

struct YkrPDFAnimKeyFrameData {
    std::uint16_t StructSize = sizeof(YkrPDFAnimKeyFrameData);
    double Time{};
    // This pointer and the two after it start as null, and each leads to one structure and not to
    // an array, which is why no count goes with them. A key frame can carry a transformation, an
    // appearance and a camera in any combination.
    YkrPDFAnimTransformationData* TransformationData{};
    YkrPDFAnimAppearanceData* AppearanceData{};
    YkrPDFAnimCameraData* CameraData{};
    std::int32_t InterpolationMask{};
};
static_assert(sizeof(YkrPDFAnimKeyFrameData) == 48 && offsetof(YkrPDFAnimKeyFrameData, InterpolationMask) == 40);
template <class Visitor> void VisitBuffers(YkrPDFAnimKeyFrameData& keyFrame, Visitor& visit) {
    visit.Optional(keyFrame.TransformationData, keyFrame.AppearanceData, keyFrame.CameraData);
}

struct YkrPDFTargetEntityData {
    std::uint16_t StructSize = sizeof(YkrPDFTargetEntityData);
    YkrHandle Target{};
    YkrHandle FatherPO{};
};
static_assert(sizeof(YkrPDFTargetEntityData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrPDFTargetEntityData> = true;
/// @}

/// @name Tables
/// @{

/// The three view arrays are parallel. The labels are never null, the empty ones included.
struct YkrPDFTable3DViewsData {
    std::uint16_t StructSize = sizeof(YkrPDFTable3DViewsData);
    std::uint32_t ViewSize{};
    std::int32_t* ViewIndexes{};
    char** ViewLabels{};
    YkrHandle* ViewImages{};
    YkrPDFDataTableData* Table{};
};
static_assert(sizeof(YkrPDFTable3DViewsData) == 40);
template <class Visitor> void VisitBuffers(YkrPDFTable3DViewsData& table, Visitor& visit) {
    // One count serves all three arrays. With a ViewSize of 3 there must be 3 indexes, 3 labels
    // and 3 images, and entry 2 of each array belongs to the same view.
    visit.Arrays(table.ViewSize, table.ViewIndexes, table.ViewLabels, table.ViewImages);
    // The labels are named a second time so that the visitor can treat them apart from other
    // tables of texts; the rule that a label is never null depends on this call.
    visit.Verbatim(table.ViewLabels);
    visit.Optional(table.Table);
}

struct YkrPDFMapIndexData {
    std::uint16_t StructSize = sizeof(YkrPDFMapIndexData);
    std::int32_t Indexes[2]{};
};
// Nothing here needs more than 4-byte alignment, so the pairs lie 12 bytes apart in an array.
// MapIndexes of the relationship holds them by value, which puts its third pair at byte 24.
static_assert(sizeof(YkrPDFMapIndexData) == 12);
/// A move swaps the pairs.
template <class Visitor> void VisitBuffers(YkrPDFMapIndexData& data, Visitor& visit) { visit.ByFields(data); }

struct YkrPDFDataRelationshipData {
    std::uint16_t StructSize = sizeof(YkrPDFDataRelationshipData);
    std::uint32_t MapIndexCount{};
    YkrPDFMapIndexData* MapIndexes{};
    YkrHandle Source{};
    YkrHandle Target{};
};
static_assert(sizeof(YkrPDFDataRelationshipData) == 32);
template <class Visitor> void VisitBuffers(YkrPDFDataRelationshipData& relationship, Visitor& visit) {
    visit.Arrays(relationship.MapIndexCount, relationship.MapIndexes);
}
/// @}

/// @name Scene nodes and the bill of materials
/// The SDK fills these; the size fields of the scene nodes stay 0.
/// @{
struct YkrPDFNodeAttributeData {
    std::uint16_t StructSize{};
    char* Type{};
    char* Value{};
    YkrBool IsCADAttribute{};
};
static_assert(sizeof(YkrPDFNodeAttributeData) == 32);
template <class Visitor> void VisitBuffers(YkrPDFNodeAttributeData& attribute, Visitor& visit) {
    visit.Texts(attribute.Type, attribute.Value);
}

struct YkrPDFNodeData {
    std::uint16_t StructSize{};
    YkrHandle Entity{};
    std::int32_t ProductOccurrenceFatherIndex{};
    YkrPDFEModelFileNodeType NodeType{};
    char* NodeUid{};
    char* Name{};
    char* OriginalFilePath{};
    char* FilePath{};
    std::int32_t AttributeCount{};
    // An array of pointers and not of records: each attribute is a separate structure with two
    // texts of its own. The node list below holds its nodes in the same way, so reaching an
    // attribute value means following both levels.
    YkrPDFNodeAttributeData** Attributes{};
};
static_assert(sizeof(YkrPDFNodeData) == 72 && offsetof(YkrPDFNodeData, NodeUid) == 24 &&
              offsetof(YkrPDFNodeData, Attributes) == 64);
template <class Visitor> void VisitBuffers(YkrPDFNodeData& node, Visitor& visit) {
    visit.Texts(node.NodeUid, node.Name, node.OriginalFilePath, node.FilePath);
    visit.Arrays(node.AttributeCount, node.Attributes);
}

struct YkrPDFModelFileNodesData {
    std::uint16_t StructSize{};
    std::int32_t NodeCount{};
    YkrPDFNodeData** Nodes{};
};
static_assert(sizeof(YkrPDFModelFileNodesData) == 16);
template <class Visitor> void VisitBuffers(YkrPDFModelFileNodesData& nodes, Visitor& visit) {
    visit.Arrays(nodes.NodeCount, nodes.Nodes);
}

struct YkrPDFBomElementInfoData {
    // Carries its real size, unlike the scene node structures above, whose initializers give 0.
    std::uint16_t StructSize = sizeof(YkrPDFBomElementInfoData);
    char* Name{};
    std::int32_t Level{};
};
static_assert(sizeof(YkrPDFBomElementInfoData) == 24);
template <class Visitor> void VisitBuffers(YkrPDFBomElementInfoData& element, Visitor& visit) {
    visit.Texts(element.Name);
}

struct YkrPDF3DNodesReferencesData {
    std::uint16_t StructSize = sizeof(YkrPDF3DNodesReferencesData);
    std::uint32_t UUIDCount{};
    char** UUIDsForNodes{};
};
static_assert(sizeof(YkrPDF3DNodesReferencesData) == 16);
template <class Visitor> void VisitBuffers(YkrPDF3DNodesReferencesData& references, Visitor& visit) {
    // The elements are themselves pointers to texts, so the table and the strings it leads to are
    // separate pieces of memory.
    visit.Arrays(references.UUIDCount, references.UUIDsForNodes);
}
/// @}
