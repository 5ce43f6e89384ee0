#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Mkp/Markup.h>

namespace Ykr::Mkp {

/// A leaf of an annotation tree, which holds one markup. Commit() creates it, and is refused once there is a handle.
class YKR_API AnnotationItem final : public AbstractEntity {
    YKR_ENTITY(AnnotationItem)

public:
    const Markup& GetMarkup() const;
    Markup& GetMarkup();
    void SetMarkup(const Markup& markup);
};

} // namespace Ykr::Mkp
