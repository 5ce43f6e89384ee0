#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Action.h>

namespace Ykr::PDF {

/// An action that starts an animation of a 3D annotation.
/// Commit() creates it, ready to be added to a button or a link. Nothing is read back from the SDK.
class YKR_API ActionStartAnimation final : public AbstractEntity {
    YKR_ENTITY(ActionStartAnimation)

public:
    /// A wrapper of the handle, with the default contents.
    const Annot3D& GetAnnot3D() const;
    void SetAnnot3D(const Annot3D& annotation);

    UTF8String GetAnimName() const;
    void SetAnimName(const UTF8String& animName);

    int GetAnimIndex() const;
    void SetAnimIndex(int animIndex);

    signed char GetIsNativeAnimation() const;
    void SetIsNativeAnimation(signed char isNativeAnimation);

    double GetStartTime() const;
    void SetStartTime(double startTime);

    double GetEndTime() const;
    void SetEndTime(double endTime);

    operator Action() const;
};

} // namespace Ykr::PDF
