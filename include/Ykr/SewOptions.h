#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The options of Ri::BrepModel::Sew().
class YKR_API SewOptions final {
    YKR_VALUE(SewOptions)

public:
    YkrBool GetComputePreferredOpenShellOrientation() const;
    void SetComputePreferredOpenShellOrientation(signed char enabled);
};

} // namespace Ykr
