/*
 * Carries one texture definition between the caller and the global table.
 * Global::GetTextureDefinition() fills it from a row, and Global::InsertTextureDefinition() turns
 * it into a row and gives the index. A TextureApplication then joins that index to a material. The
 * picture is named by index, while the two transformations are held as objects.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/TextureTransformation.h>
#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/Sdk/Graph.h>

namespace Ykr::Graph {

/// A row of the global texture-definition table: a picture, and how it is mapped, blended and wrapped.
///
/// Copies share the two transformations. To attach a new one, commit it first and then pass it to its setter.
class YKR_API TextureDefinition final {
    YKR_VALUE(TextureDefinition)

public:
    // A row of the table behind Global::GetPicture(), so the picture goes in first: if
    // Global::InsertPicture() gives 4, pass 4 here.
    unsigned int GetPictureIndex() const;
    void SetPictureIndex(unsigned int index);

    unsigned char GetTextureDimension() const;
    void SetTextureDimension(unsigned char dimension);

    YkrETextureMappingType GetMappingType() const;
    void SetMappingType(YkrETextureMappingType type);

    YkrETextureMappingOperator GetMappingOperator() const;
    void SetMappingOperator(YkrETextureMappingOperator mappingOperator);

    // Copying the definition does not duplicate this transformation. To give one copy a different
    // one, pass a newly committed object to that copy's setter.
    const Misc::CartesianTransformation& GetOperatorTransfo() const;
    Misc::CartesianTransformation& GetOperatorTransfo();
    void SetOperatorTransfo(const Misc::CartesianTransformation& transformation);

    unsigned int GetMappingAttributes() const;
    void SetMappingAttributes(unsigned int attributes);

    // There is no setter for this array or for the components below; both are filled through their
    // non-const getters.
    const DoubleArray& GetMappingAttributesIntensity() const;
    DoubleArray& GetMappingAttributesIntensity();

    const ByteArray& GetMappingAttributesComponents() const;
    ByteArray& GetMappingAttributesComponents();

    YkrETextureFunction GetTextureFunction() const;
    void SetTextureFunction(YkrETextureFunction function);

    // The four channels are stored here as numbers, unlike the colours of a Material, which are
    // indexes into the colour table.
    double GetRed() const;
    void SetRed(double red);

    double GetGreen() const;
    void SetGreen(double green);

    double GetBlue() const;
    void SetBlue(double blue);

    double GetAlpha() const;
    void SetAlpha(double alpha);

    YkrETextureBlendParameter GetBlend_src_RGB() const;
    void SetBlend_src_RGB(YkrETextureBlendParameter parameter);

    YkrETextureBlendParameter GetBlend_dst_RGB() const;
    void SetBlend_dst_RGB(YkrETextureBlendParameter parameter);

    YkrETextureBlendParameter GetBlend_src_Alpha() const;
    void SetBlend_src_Alpha(YkrETextureBlendParameter parameter);

    YkrETextureBlendParameter GetBlend_dst_Alpha() const;
    void SetBlend_dst_Alpha(YkrETextureBlendParameter parameter);

    unsigned char GetTextureApplyingMode() const;
    void SetTextureApplyingMode(unsigned char mode);

    YkrETextureAlphaTest GetTextureAlphaTest() const;
    void SetTextureAlphaTest(YkrETextureAlphaTest test);

    double GetAlphaTestReference() const;
    void SetAlphaTestReference(double reference);

    // S and T are separate settings, so wrapping both directions alike takes two calls.
    YkrETextureWrappingMode GetTextureWrappingModeS() const;
    void SetTextureWrappingModeS(YkrETextureWrappingMode mode);

    YkrETextureWrappingMode GetTextureWrappingModeT() const;
    void SetTextureWrappingModeT(YkrETextureWrappingMode mode);

    // Not interchangeable with the operator's transformation, which is a
    // Misc::CartesianTransformation.
    const TextureTransformation& GetTextureTransfo() const;
    TextureTransformation& GetTextureTransfo();
    void SetTextureTransfo(const TextureTransformation& transformation);
};

} // namespace Ykr::Graph
