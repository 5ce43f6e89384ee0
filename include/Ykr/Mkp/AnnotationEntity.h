#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Mkp {

/// A node of an annotation tree, of whatever kind. Ask an Entity on its handle for the type, and build an
/// AnnotationItem, an AnnotationSet or an AnnotationReference on that handle.
class YKR_API AnnotationEntity final : public AbstractEntity {
    YKR_ENTITY(AnnotationEntity)
};

} // namespace Ykr::Mkp
