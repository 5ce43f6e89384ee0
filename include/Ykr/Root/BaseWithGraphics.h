#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graphics.h>

namespace Ykr::Root {

/// The link to the graphics of any entity for which Entity::IsBaseWithGraphicsType() holds.
/// Commit() writes the link onto that entity, and is refused without a handle.
///
/// To give an entity other graphics, fill and commit a new Graphics, pass it to SetGraphics(), and commit this.
/// Committing the result of GetGraphics() does not change the link.
class YKR_API BaseWithGraphics final : public AbstractEntity {
    YKR_ENTITY(BaseWithGraphics)

public:
    const Graphics& GetGraphics() const;
    Graphics& GetGraphics();
    void SetGraphics(const Graphics& graphics);
};

} // namespace Ykr::Root
