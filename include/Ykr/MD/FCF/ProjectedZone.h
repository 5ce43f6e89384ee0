#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/Value.h>

namespace Ykr::MD::FCF {

/// A projected tolerance zone. It cannot be copied. Setters change only this object; Commit() does nothing.
class YKR_API ProjectedZone final : public AbstractEntity {
    YKR_ENTITY(ProjectedZone)
    YKR_MOVE_ONLY(ProjectedZone)

public:
    const Value& GetLength() const;
    Value& GetLength();
    void SetLength(const Value& length);

    /// The SDK's own pointer, which may be null. The library neither reads through it nor frees it.
    void* GetPosition() const;
};

} // namespace Ykr::MD::FCF
