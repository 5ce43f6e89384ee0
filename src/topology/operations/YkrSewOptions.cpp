#include <Ykr/SewOptions.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(SewOptions)

YkrBool SewOptions::GetComputePreferredOpenShellOrientation() const { return d->ComputePreferredOpenShellOrientation; }
void SewOptions::SetComputePreferredOpenShellOrientation(signed char enabled) {
    d->ComputePreferredOpenShellOrientation = ToFlag(enabled);
}

} // namespace Ykr
