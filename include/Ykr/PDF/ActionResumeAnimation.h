#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Action.h>

namespace Ykr::PDF {

/// An action that resumes the animation of a 3D annotation.
/// Commit() creates it, ready to be added to a button or a link. Nothing is read back from the SDK.
class YKR_API ActionResumeAnimation final : public AbstractEntity {
    YKR_ENTITY(ActionResumeAnimation)

public:
    /// A wrapper of the handle, with the default contents.
    const Annot3D& GetAnnot3D() const;
    void SetAnnot3D(const Annot3D& annotation);

    operator Action() const;
};

} // namespace Ykr::PDF
