#include <Ykr/RW/ParamsJT.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsJT)

YkrEJTReadTessellationLevelOfDetail ParamsJT::GetReadTessellationLevelOfDetail() const {
    return d->ReadTessellationLevelOfDetail;
}
void ParamsJT::SetReadTessellationLevelOfDetail(YkrEJTReadTessellationLevelOfDetail value) {
    d->ReadTessellationLevelOfDetail = value;
}

} // namespace Ykr::RW
