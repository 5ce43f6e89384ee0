#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Artwork3D.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/PDF/RgbColor.h>

namespace Ykr::PDF {

/// How an artwork is shown on a page: activation, toolbar, background, lighting and a poster image.
///
/// Commit() creates it in its document; Page::Insert3DAnnot() then places it. Nothing is read back from the SDK. The
/// background colour has a size field of 0 until one is set.
class YKR_API Annot3D final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Annot3D)

public:
    explicit Annot3D(const Document& document);

    YkrPDFEActivateWhen GetActivateWhen() const;
    void SetActivateWhen(YkrPDFEActivateWhen when);

    YkrPDFEDesactivateWhen GetDesactivateWhen() const;
    void SetDesactivateWhen(YkrPDFEDesactivateWhen when);

    signed char GetShowToolbar() const;
    void SetShowToolbar(signed char show);

    signed char GetOpenModelTree() const;
    void SetOpenModelTree(signed char open);

    signed char GetDisableInteractivity() const;
    void SetDisableInteractivity(signed char disable);

    int GetAppearanceBorderWidth() const;
    void SetAppearanceBorderWidth(int width);

    signed char GetTransparentBackground() const;
    void SetTransparentBackground(signed char transparent);

    const RgbColor& GetBackgroundColor() const;
    RgbColor& GetBackgroundColor();
    void SetBackgroundColor(const RgbColor& color);

    YkrPDFELighting GetLighting() const;
    void SetLighting(YkrPDFELighting lighting);

    YkrPDFERenderingStyle GetRenderingStyle() const;
    void SetRenderingStyle(YkrPDFERenderingStyle style);

    const Artwork3D& GetArtwork() const;
    void SetArtwork(const Artwork3D& artwork);

    const Image& GetPosterImage() const;
    void SetPosterImage(const Image& image);

    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    /// @name Lists of the committed annotation
    /// The SDK writes the handle into the cell of the wrapper given, which registers nothing.
    /// @{
    YkrStatus Get3DViewList(ViewList& list);
    YkrStatus Get3DNodeScene(NodeScene& scene);
    /// @}
};

} // namespace Ykr::PDF
