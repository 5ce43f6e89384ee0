#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Action.h>

namespace Ykr::PDF {

/// An action that switches a 3D annotation to one of its views.
/// Commit() creates it, ready to be added to a button or a link. Nothing is read back from the SDK.
class YKR_API ActionSetView final : public AbstractEntity {
    YKR_ENTITY(ActionSetView)

public:
    /// A wrapper of the handle, with the default contents.
    const Annot3D& GetAnnot3D() const;
    void SetAnnot3D(const Annot3D& annotation);

    UTF8String GetViewName() const;
    void SetViewName(const UTF8String& viewName);

    unsigned int GetViewIndex() const;
    void SetViewIndex(unsigned int viewIndex);

    signed char GetAnimate() const;
    void SetAnimate(signed char animate);

    operator Action() const;
};

} // namespace Ykr::PDF
