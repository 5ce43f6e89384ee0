#pragma once

#include <Ykr/Sdk/EntryPoints/Graph.h>
#include <Ykr/Sdk/Font.h>
#include <Ykr/Sdk/Graph.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<Font> : Value<YkrFontData> {};
template <> struct Binding<FontKey> : Value<YkrFontKeyData> {};

template <> struct Binding<Graph::DottingPattern> : Value<YkrGraphDottingPatternData> {};
template <> struct Binding<Graph::HatchingPattern> : Value<YkrGraphHatchingPatternData> {};
template <> struct Binding<Graph::HatchingPatternLine> : Value<YkrGraphHatchingPatternLineData> {};
template <> struct Binding<Graph::LinePattern> : Value<YkrGraphLinePatternData> {};
template <> struct Binding<Graph::Material> : Value<YkrGraphMaterialData> {};
template <> struct Binding<Graph::Picture> : Value<YkrGraphPictureData> {};
template <> struct Binding<Graph::RgbColor> : Value<YkrGraphRgbColorData> {};
template <> struct Binding<Graph::SolidPattern> : Value<YkrGraphSolidPatternData> {};
template <> struct Binding<Graph::Style> : Value<YkrGraphStyleData> {};
template <> struct Binding<Graph::TextureApplication> : Value<YkrGraphTextureApplicationData> {};
template <> struct Binding<Graph::TextureDefinition> : Value<YkrGraphTextureDefinitionData> {};
template <>
struct Binding<Graph::TextureTransformation>
    : Creatable<YkrGraphTextureTransformationData, YkrGraphTextureTransformationGet,
                YkrGraphTextureTransformationCreate> {};
template <> struct Binding<Graph::VPicturePattern> : Value<YkrGraphVPicturePatternData> {};

} // namespace Ykr::Detail
