#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/ToleranceSizeValue.h>

namespace Ykr::MD {

/// A size tolerance: a list of values. Setters change only this object; Commit() does nothing.
class YKR_API ToleranceSize final : public AbstractEntity {
    YKR_ENTITY(ToleranceSize)

public:
    const ToleranceSizeValueArray& GetToleranceSizeValues() const;
    ToleranceSizeValueArray& GetToleranceSizeValues();
    void SetToleranceSizeValues(const ToleranceSizeValueArray& toleranceSizeValues);
};

} // namespace Ykr::MD
