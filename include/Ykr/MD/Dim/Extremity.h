#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::Dim {

/// One end of an extension line. Those that an ExtentionLine hands out are views that start without a handle. Setters
/// change only this object; Commit() does nothing.
class YKR_API Extremity final : public AbstractEntity {
    YKR_ENTITY(Extremity)

public:
    YkrBool GetShow() const;
    void SetShow(signed char show);

    double GetBlanking() const;
    void SetBlanking(double blanking);

    double GetOverrun() const;
    void SetOverrun(double overrun);
};

} // namespace Ykr::MD::Dim
