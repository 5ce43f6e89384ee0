#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(
    GraphValues, EntityContract,
    testing::Values(EntityClass<Graph::TextureTransformation, YkrGraphTextureTransformationData>(Kind::Creatable)),
    ClassName);

INSTANTIATE_TEST_SUITE_P(GraphValues, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<Font, YkrFontData>(),
                             ValueClass<FontKey, YkrFontKeyData>(),
                             ValueClass<Graph::DottingPattern, YkrGraphDottingPatternData>(),
                             ValueClass<Graph::HatchingPattern, YkrGraphHatchingPatternData>(),
                             WithNestedSizes(ValueClass<Graph::HatchingPatternLine, YkrGraphHatchingPatternLineData>(),
                                             {{8, 24}, {32, 24}}),
                             ValueClass<Graph::LinePattern, YkrGraphLinePatternData>(),
                             ValueClass<Graph::Material, YkrGraphMaterialData>(),
                             ValueClass<Graph::Picture, YkrGraphPictureData>(),
                             ValueClass<Graph::RgbColor, YkrGraphRgbColorData>(),
                             ValueClass<Graph::SolidPattern, YkrGraphSolidPatternData>(),
                             ValueClass<Graph::Style, YkrGraphStyleData>(),
                             ValueClass<Graph::TextureApplication, YkrGraphTextureApplicationData>(),
                             ValueClass<Graph::TextureDefinition, YkrGraphTextureDefinitionData>(),
                             ValueClass<Graph::VPicturePattern, YkrGraphVPicturePatternData>(),
                         }),
                         ClassName);

} // namespace Ykr::Test
