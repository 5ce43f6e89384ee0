#include <Ykr/MD/Dim/ToleranceFormat.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(ToleranceFormat)

} // namespace Ykr::MD::Dim
