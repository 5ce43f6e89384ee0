#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The layer, style and behaviour bits of the entities that link to it through Root::BaseWithGraphics.
/// Commit() creates it, and is refused with a handle.
class YKR_API Graphics final : public AbstractEntity {
    YKR_ENTITY(Graphics)

public:
    unsigned int GetLayerIndex() const;
    void SetLayerIndex(unsigned int index);

    unsigned int GetStyleIndex() const;
    void SetStyleIndex(unsigned int index);

    unsigned short GetBehaviour() const;
    void SetBehaviour(unsigned short behaviour);
};

} // namespace Ykr
