#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD {

/// The stub of a leader. Its values and its anchors always have the same size. It cannot be copied. Setters change only
/// this object; Commit() does nothing.
class YKR_API MarkupLeaderStub final : public AbstractEntity {
    YKR_ENTITY(MarkupLeaderStub)
    YKR_MOVE_ONLY(MarkupLeaderStub)

public:
    const DoubleArray& GetValues() const;
    DoubleArray& GetValues();

    const UnsignedLongArray& GetAnchors() const;
    UnsignedLongArray& GetAnchors();
};

} // namespace Ykr::MD
