#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Animation.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/PDF/SectionDisplay.h>
#include <Ykr/PDF/Stream3D.h>
#include <Ykr/PDF/View.h>
#include <Ykr/Vector3d.h>

namespace Ykr::PDF {

/// What a 3D annotation shows: a stream with its animations, views, PMI and section display.
///
/// Commit() creates it in its document; the operations then act on the committed artwork. Nothing is read back from
/// the SDK, and the wrappers of its handle fields show their defaults.
class YKR_API Artwork3D final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Artwork3D)

public:
    explicit Artwork3D(const Document& document);

    const Stream3D& GetStream() const;
    void SetStream(const Stream3D& stream);

    UTF8String GetJavaScriptFileName() const;
    void SetJavaScriptFileName(const UTF8String& fileName);

    /// @name Animations
    /// @{
    YkrPDFEAnimationStyle GetAnimationStyle() const;
    void SetAnimationStyle(YkrPDFEAnimationStyle style);

    const AnimationArray& GetAnimations() const;
    AnimationArray& GetAnimations();
    /// Copies the handles; the animations themselves stay as they are.
    void SetAnimations(const AnimationArray& animations);
    /// @}

    /// @name PMI
    /// @{
    signed char GetActivatePMICrossHighlight() const;
    void SetActivatePMICrossHighlight(signed char activate);

    signed char GetAddPMISemanticInformation() const;
    void SetAddPMISemanticInformation(signed char add);

    signed char GetChangePMIColor() const;
    void SetChangePMIColor(signed char change);

    const RgbColor& GetPMIColor() const;
    RgbColor& GetPMIColor();
    void SetPMIColor(const RgbColor& color);
    /// @}

    signed char GetKeepNativeDefaultView() const;
    void SetKeepNativeDefaultView(signed char keep);

    signed char GetUseRunTimeDisplaySettings() const;
    void SetUseRunTimeDisplaySettings(signed char use);

    const SectionDisplay& GetDisplaySection() const;
    SectionDisplay& GetDisplaySection();
    void SetDisplaySection(const SectionDisplay& section);

    signed char GetAddAdditionalGeometry() const;
    void SetAddAdditionalGeometry(signed char add);

    /// @name Operations on the committed artwork
    /// @{
    YkrStatus AddView(const View& view);
    /// On failure `views` stays as it was. Otherwise it holds the SDK's list until it is destroyed or refilled.
    YkrStatus GetViews(ViewArray& views) const;
    YkrStatus GetBoundingSphere(double& radius, Vector3d& center) const;
    /// The flag is passed to the SDK as it is.
    YkrStatus EditAnimationJavascript(const UTF8String& script, signed char flag);
    /// @}
};

} // namespace Ykr::PDF
