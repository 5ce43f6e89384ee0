#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>

namespace Ykr {

/// An entity that could not be adapted, with its error codes.
class YKR_API CopyAndAdaptBrepModelError final {
    YKR_VALUE(CopyAndAdaptBrepModelError)
    YKR_MOVE_ONLY(CopyAndAdaptBrepModelError)

public:
    const Entity& GetEntity() const;
    Entity& GetEntity();

    const LongArray& GetErrors() const;
    LongArray& GetErrors();
};

} // namespace Ykr
