#include <Ykr/Graph/TextureDefinition.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(TextureDefinition)

unsigned int TextureDefinition::GetPictureIndex() const { return d->PictureIndex; }
void TextureDefinition::SetPictureIndex(unsigned int index) { d->PictureIndex = index; }

unsigned char TextureDefinition::GetTextureDimension() const { return d->TextureDimension; }
void TextureDefinition::SetTextureDimension(unsigned char dimension) { d->TextureDimension = dimension; }

YkrETextureMappingType TextureDefinition::GetMappingType() const { return d->MappingType; }
void TextureDefinition::SetMappingType(YkrETextureMappingType type) { d->MappingType = type; }

YkrETextureMappingOperator TextureDefinition::GetMappingOperator() const { return d->MappingOperator; }
void TextureDefinition::SetMappingOperator(YkrETextureMappingOperator mappingOperator) {
    d->MappingOperator = mappingOperator;
}

const Misc::CartesianTransformation& TextureDefinition::GetOperatorTransfo() const {
    return CachedEntity<Misc::CartesianTransformation>(d, d->OperatorTransfo);
}
Misc::CartesianTransformation& TextureDefinition::GetOperatorTransfo() {
    return CachedEntity<Misc::CartesianTransformation>(d, d->OperatorTransfo);
}
void TextureDefinition::SetOperatorTransfo(const Misc::CartesianTransformation& transformation) {
    StoreHandle(d, d->OperatorTransfo, transformation);
}

unsigned int TextureDefinition::GetMappingAttributes() const { return d->MappingAttributes; }
void TextureDefinition::SetMappingAttributes(unsigned int attributes) { d->MappingAttributes = attributes; }

const DoubleArray& TextureDefinition::GetMappingAttributesIntensity() const {
    return CachedArray<DoubleArray>(d, d->MappingAttributesIntensity);
}
DoubleArray& TextureDefinition::GetMappingAttributesIntensity() {
    return CachedArray<DoubleArray>(d, d->MappingAttributesIntensity);
}

const ByteArray& TextureDefinition::GetMappingAttributesComponents() const {
    return CachedArray<ByteArray>(d, d->MappingAttributesComponents);
}
ByteArray& TextureDefinition::GetMappingAttributesComponents() {
    return CachedArray<ByteArray>(d, d->MappingAttributesComponents);
}

YkrETextureFunction TextureDefinition::GetTextureFunction() const { return d->TextureFunction; }
void TextureDefinition::SetTextureFunction(YkrETextureFunction function) { d->TextureFunction = function; }

double TextureDefinition::GetRed() const { return d->Red; }
void TextureDefinition::SetRed(double red) { d->Red = red; }

double TextureDefinition::GetGreen() const { return d->Green; }
void TextureDefinition::SetGreen(double green) { d->Green = green; }

double TextureDefinition::GetBlue() const { return d->Blue; }
void TextureDefinition::SetBlue(double blue) { d->Blue = blue; }

double TextureDefinition::GetAlpha() const { return d->Alpha; }
void TextureDefinition::SetAlpha(double alpha) { d->Alpha = alpha; }

YkrETextureBlendParameter TextureDefinition::GetBlend_src_RGB() const { return d->Blend_src_RGB; }
void TextureDefinition::SetBlend_src_RGB(YkrETextureBlendParameter parameter) { d->Blend_src_RGB = parameter; }

YkrETextureBlendParameter TextureDefinition::GetBlend_dst_RGB() const { return d->Blend_dst_RGB; }
void TextureDefinition::SetBlend_dst_RGB(YkrETextureBlendParameter parameter) { d->Blend_dst_RGB = parameter; }

YkrETextureBlendParameter TextureDefinition::GetBlend_src_Alpha() const { return d->Blend_src_Alpha; }
void TextureDefinition::SetBlend_src_Alpha(YkrETextureBlendParameter parameter) { d->Blend_src_Alpha = parameter; }

YkrETextureBlendParameter TextureDefinition::GetBlend_dst_Alpha() const { return d->Blend_dst_Alpha; }
void TextureDefinition::SetBlend_dst_Alpha(YkrETextureBlendParameter parameter) { d->Blend_dst_Alpha = parameter; }

unsigned char TextureDefinition::GetTextureApplyingMode() const { return d->TextureApplyingMode; }
void TextureDefinition::SetTextureApplyingMode(unsigned char mode) { d->TextureApplyingMode = mode; }

YkrETextureAlphaTest TextureDefinition::GetTextureAlphaTest() const { return d->TextureAlphaTest; }
void TextureDefinition::SetTextureAlphaTest(YkrETextureAlphaTest test) { d->TextureAlphaTest = test; }

double TextureDefinition::GetAlphaTestReference() const { return d->AlphaTestReference; }
void TextureDefinition::SetAlphaTestReference(double reference) { d->AlphaTestReference = reference; }

YkrETextureWrappingMode TextureDefinition::GetTextureWrappingModeS() const { return d->TextureWrappingModeS; }
void TextureDefinition::SetTextureWrappingModeS(YkrETextureWrappingMode mode) { d->TextureWrappingModeS = mode; }

YkrETextureWrappingMode TextureDefinition::GetTextureWrappingModeT() const { return d->TextureWrappingModeT; }
void TextureDefinition::SetTextureWrappingModeT(YkrETextureWrappingMode mode) { d->TextureWrappingModeT = mode; }

const TextureTransformation& TextureDefinition::GetTextureTransfo() const {
    return CachedEntity<TextureTransformation>(d, d->TextureTransfo);
}
TextureTransformation& TextureDefinition::GetTextureTransfo() {
    return CachedEntity<TextureTransformation>(d, d->TextureTransfo);
}
void TextureDefinition::SetTextureTransfo(const TextureTransformation& transformation) {
    StoreHandle(d, d->TextureTransfo, transformation);
}

} // namespace Ykr::Graph
