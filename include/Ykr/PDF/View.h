#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/Sdk/PDF3D.h>
#include <Ykr/Vector3d.h>

namespace Ykr::PDF {

/// A named camera setting under which an artwork can be shown.
///
/// Commit() creates it in its document; Artwork3D::AddView() then shows it. Nothing is read back from the SDK. The
/// background colour has a size field of 0 until one is set.
class YKR_API View final : public AbstractEntity {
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

    /// @name The camera
    /// @{
    const Vector3d& GetPosition() const;
    Vector3d& GetPosition();
    void SetPosition(const Vector3d& position);

    const Vector3d& GetTarget() const;
    Vector3d& GetTarget();
    void SetTarget(const Vector3d& target);

    const Vector3d& GetUp() const;
    Vector3d& GetUp();
    void SetUp(const Vector3d& up);

    double GetZoom() const;
    void SetZoom(double zoom);

    YkrPDFEProjectionMode GetProjectionMode() const;
    void SetProjectionMode(YkrPDFEProjectionMode mode);

    double GetFieldOfView() const;
    void SetFieldOfView(double fieldOfView);
    /// @}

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
