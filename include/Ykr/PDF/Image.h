#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/PDF.h>

namespace Ykr::PDF {

/// An image file, to place on a page or to use as an icon. Commit() creates it in its document, and is refused once
/// there is a handle. Nothing is read back from the SDK.
class YKR_API Image final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Image)

public:
    explicit Image(const Document& document);

    UTF8String GetFileName() const;
    void SetFileName(const UTF8String& fileName);

    int GetWidth() const;
    void SetWidth(int width);

    int GetHeight() const;
    void SetHeight(int height);

    YkrPDFEImageFormat GetFormat() const;
    void SetFormat(YkrPDFEImageFormat format);

    /// Goes to the SDK at once: commit the image and the layer first.
    YkrStatus SetLayer(const Layer& layer);
};

} // namespace Ykr::PDF
