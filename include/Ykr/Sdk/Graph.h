#pragma once

#include <Ykr/Sdk/Values.h>

enum YkrEPictureDataFormat : std::int32_t {};
enum YkrERenderingMode : std::int32_t {};
enum YkrETextureAlphaTest : std::int32_t {};
enum YkrETextureBlendParameter : std::int32_t {};
enum YkrETextureFunction : std::int32_t {};
enum YkrETextureMappingOperator : std::int32_t {};
enum YkrETextureMappingType : std::int32_t {};
enum YkrETextureWrappingMode : std::int32_t {};

struct YkrGraphRgbColorData {
    std::uint16_t StructSize = sizeof(YkrGraphRgbColorData);
    double Red{};
    double Green{};
    double Blue{};
};
static_assert(sizeof(YkrGraphRgbColorData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrGraphRgbColorData> = true;

struct YkrGraphStyleData {
    std::uint16_t StructSize = sizeof(YkrGraphStyleData);
    double Width{};
    YkrBool VPicture{};
    std::uint32_t LinePatternIndex{};
    YkrBool IsMaterial{};
    std::uint32_t RgbColorIndex{};
    YkrBool IsTransparencyDefined{};
    std::uint8_t Transparency{};
    YkrBool SpecialCulling{};
    YkrBool FrontCulling{};
    YkrBool BackCulling{};
    YkrBool NoLight{};
    YkrERenderingMode RenderingMode{};
};
static_assert(sizeof(YkrGraphStyleData) == 48);
static_assert(offsetof(YkrGraphStyleData, RgbColorIndex) == 28);
static_assert(offsetof(YkrGraphStyleData, RenderingMode) == 40);
template <> inline constexpr bool YkrIsPlain<YkrGraphStyleData> = true;

struct YkrGraphLinePatternData {
    std::uint16_t StructSize = sizeof(YkrGraphLinePatternData);
    std::uint32_t LengthsSize{};
    double* Lengths{};
    double Phase{};
    YkrBool RealLength{};
};
static_assert(sizeof(YkrGraphLinePatternData) == 32);
template <class Visitor> void VisitBuffers(YkrGraphLinePatternData& data, Visitor& visit) {
    visit.Arrays(data.LengthsSize, data.Lengths);
}

struct YkrGraphDottingPatternData {
    std::uint16_t StructSize = sizeof(YkrGraphDottingPatternData);
    double Pitch{};
    YkrBool ZigZag{};
    std::uint32_t ColorIndex{};
    std::uint32_t NextPatternIndex{};
};
static_assert(sizeof(YkrGraphDottingPatternData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrGraphDottingPatternData> = true;

struct YkrGraphHatchingPatternLineData {
    std::uint16_t StructSize = sizeof(YkrGraphHatchingPatternLineData);
    YkrVector2dData Start;
    YkrVector2dData Offset;
    double Angle{};
    std::uint32_t StyleIndex{};
};
static_assert(sizeof(YkrGraphHatchingPatternLineData) == 72);
template <> inline constexpr bool YkrIsPlain<YkrGraphHatchingPatternLineData> = true;

struct YkrGraphHatchingPatternData {
    std::uint16_t StructSize = sizeof(YkrGraphHatchingPatternData);
    std::uint32_t HatchLinesSize{};
    YkrGraphHatchingPatternLineData* HatchLines{};
    std::uint32_t NextPatternIndex{};
};
static_assert(sizeof(YkrGraphHatchingPatternData) == 24);
template <class Visitor> void VisitBuffers(YkrGraphHatchingPatternData& data, Visitor& visit) {
    visit.Arrays(data.HatchLinesSize, data.HatchLines);
}

struct YkrGraphSolidPatternData {
    std::uint16_t StructSize = sizeof(YkrGraphSolidPatternData);
    YkrBool Material{};
    std::uint32_t RgbColorIndex{};
    std::uint32_t NextPatternIndex{};
};
static_assert(sizeof(YkrGraphSolidPatternData) == 12);
template <> inline constexpr bool YkrIsPlain<YkrGraphSolidPatternData> = true;

struct YkrGraphVPicturePatternData {
    std::uint16_t StructSize = sizeof(YkrGraphVPicturePatternData);
    std::uint32_t NextPatternIndex{};
    YkrHandle MarkupTess{};
};
static_assert(sizeof(YkrGraphVPicturePatternData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrGraphVPicturePatternData> = true;

struct YkrGraphMaterialData {
    std::uint16_t StructSize = sizeof(YkrGraphMaterialData);
    std::uint32_t Ambient{};
    std::uint32_t Diffuse{};
    std::uint32_t Emissive{};
    std::uint32_t Specular{};
    double AmbientAlpha{};
    double DiffuseAlpha{};
    double EmissiveAlpha{};
    double SpecularAlpha{};
    double Shininess{};
};
static_assert(sizeof(YkrGraphMaterialData) == 64);
template <> inline constexpr bool YkrIsPlain<YkrGraphMaterialData> = true;

struct YkrGraphPictureData {
    std::uint16_t StructSize = sizeof(YkrGraphPictureData);
    YkrEPictureDataFormat Format{};
    std::uint32_t BinaryDataSize{};
    std::uint8_t* BinaryData{};
    std::uint32_t PixelWidth{};
    std::uint32_t PixelHeight{};
};
static_assert(sizeof(YkrGraphPictureData) == 32);
template <class Visitor> void VisitBuffers(YkrGraphPictureData& data, Visitor& visit) {
    visit.Arrays(data.BinaryDataSize, data.BinaryData);
}

struct YkrGraphTextureApplicationData {
    std::uint16_t StructSize = sizeof(YkrGraphTextureApplicationData);
    std::uint32_t MaterialIndex{};
    std::uint32_t TextureDefinitionIndex{};
    std::int32_t UVCoordinatesIndex{};
    std::uint32_t NextTextureApplicationIndex{};
};
static_assert(sizeof(YkrGraphTextureApplicationData) == 20);
template <> inline constexpr bool YkrIsPlain<YkrGraphTextureApplicationData> = true;

struct YkrGraphTextureDefinitionData {
    std::uint16_t StructSize = sizeof(YkrGraphTextureDefinitionData);
    std::uint32_t PictureIndex{};
    std::uint8_t TextureDimension{};
    YkrETextureMappingType MappingType{};
    YkrETextureMappingOperator MappingOperator{};
    YkrHandle OperatorTransfo{};
    std::uint32_t MappingAttributes{};
    std::uint32_t MappingAttributesIntensitySize{};
    double* MappingAttributesIntensity{};
    std::uint32_t MappingAttributesComponentsSize{};
    std::uint8_t* MappingAttributesComponents{};
    YkrETextureFunction TextureFunction{};
    double Red{};
    double Green{};
    double Blue{};
    double Alpha{};
    YkrETextureBlendParameter Blend_src_RGB{};
    YkrETextureBlendParameter Blend_dst_RGB{};
    YkrETextureBlendParameter Blend_src_Alpha{};
    YkrETextureBlendParameter Blend_dst_Alpha{};
    std::uint8_t TextureApplyingMode{};
    YkrETextureAlphaTest TextureAlphaTest{};
    double AlphaTestReference{};
    YkrETextureWrappingMode TextureWrappingModeS{};
    YkrETextureWrappingMode TextureWrappingModeT{};
    YkrHandle TextureTransfo{};
};
static_assert(sizeof(YkrGraphTextureDefinitionData) == 152);
static_assert(offsetof(YkrGraphTextureDefinitionData, OperatorTransfo) == 24);
static_assert(offsetof(YkrGraphTextureDefinitionData, TextureFunction) == 64);
static_assert(offsetof(YkrGraphTextureDefinitionData, TextureAlphaTest) == 124);
template <class Visitor> void VisitBuffers(YkrGraphTextureDefinitionData& data, Visitor& visit) {
    visit.Arrays(data.MappingAttributesIntensitySize, data.MappingAttributesIntensity);
    visit.Arrays(data.MappingAttributesComponentsSize, data.MappingAttributesComponents);
}

struct YkrGraphTextureTransformationData {
    std::uint16_t StructSize = sizeof(YkrGraphTextureTransformationData);
    YkrBool TextureFlipS{};
    YkrBool TextureFlipT{};
    double Matrix[16]{};
    YkrBool Is2D{};
};
static_assert(sizeof(YkrGraphTextureTransformationData) == 144);
static_assert(offsetof(YkrGraphTextureTransformationData, Is2D) == 136);
template <class Visitor> void VisitBuffers(YkrGraphTextureTransformationData& data, Visitor& visit) {
    visit.ByFields(data);
}

/// The number of rows in each global table.
struct YkrGlobalData {
    std::uint16_t StructSize = sizeof(YkrGlobalData);
    std::uint32_t ColorsSize{};
    std::uint32_t PicturesSize{};
    std::uint32_t TextureDefinitionsSize{};
    std::uint32_t MaterialsSize{};
    std::uint32_t LinePatternsSize{};
    std::uint32_t StylesSize{};
    std::uint32_t FillPatternsSize{};
    std::uint32_t UnitsSize{};
};
static_assert(sizeof(YkrGlobalData) == 36);
template <> inline constexpr bool YkrIsPlain<YkrGlobalData> = true;
