#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::HLR {

/// The plane that hidden-line removal projects on. The origin and each axis are three doubles inside the record.
class YKR_API ViewPlane final {
    YKR_VALUE(ViewPlane)

public:
    const double* GetOrigin() const;
    double* GetOrigin();
    void SetOrigin(const double* origin);

    const double* GetAxis1() const;
    double* GetAxis1();
    void SetAxis1(const double* axis);

    const double* GetAxis2() const;
    double* GetAxis2();
    void SetAxis2(const double* axis);

    YkrBool GetUseClipBox() const;
    void SetUseClipBox(signed char useClipBox);
};

} // namespace Ykr::HLR
