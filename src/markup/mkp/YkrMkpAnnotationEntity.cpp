#include <Ykr/Mkp/AnnotationEntity.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(AnnotationEntity)

} // namespace Ykr::Mkp
