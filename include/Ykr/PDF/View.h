#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/CameraAccessors.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/Sdk/PDF3D.h>
#include <Ykr/Vector3d.h>

namespace Ykr::PDF {

/// A named camera setting under which an artwork can be shown.
///
/// Commit() creates it in its document; Artwork3D::AddView() then shows it. Nothing is read back from the SDK. The
/// background colour has a size field of 0 until one is set.
class YKR_API View final : public AbstractEntity, public CameraAccessors<View> {
    YKR_ENTITY_MEMBERS(View)

public:
    explicit View(const Document& document);

    UTF8String GetInternalName() const;
    void SetInternalName(const UTF8String& name);

    /// The local name.
    UTF8String GetExternalName() const;
    /// The SDK's name once the view has a handle, and the local one before.
    UTF8String GetExternalName();
    void SetExternalName(const UTF8String& name);

    signed char GetIsDefault() const;
    void SetIsDefault(signed char isDefault);

    const RgbColor& GetBackgroundColor() const;
    RgbColor& GetBackgroundColor();
    void SetBackgroundColor(const RgbColor& color);

    YkrPDFELighting GetLighting() const;
    void SetLighting(YkrPDFELighting lighting);

    YkrPDFERenderingStyle GetRenderingStyle() const;
    void SetRenderingStyle(YkrPDFERenderingStyle style);
};

} // namespace Ykr::PDF
