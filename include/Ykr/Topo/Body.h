#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/Context.h>

namespace Ykr::Topo {

/// What all kinds of body have in common. Build it from the handle of an existing body: Commit() changes that body in
/// place, and is refused without a handle.
class YKR_API Body final : public AbstractEntity {
    YKR_ENTITY(Body)

public:
    unsigned char GetBehaviour() const;
    void SetBehaviour(unsigned char behaviour);

    const Context& GetContext() const;
    Context& GetContext();
    void SetContext(const Context& context);
};

} // namespace Ykr::Topo
