#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/Block.h>
#include <Ykr/Drawing/Entity.h>
#include <Ykr/Mkp/Markup.h>

namespace Ykr::Drawing {

/// What a BlockBasic or a BlockOperator groups: drawing entities, markups and further blocks.
template <class Derived> class YKR_API BlockAccessors {
public:
    const EntityArray& GetDrwEntities() const;
    EntityArray& GetDrwEntities();
    void SetDrwEntities(const EntityArray& entities);

    const Mkp::MarkupArray& GetMarkups() const;
    Mkp::MarkupArray& GetMarkups();
    void SetMarkups(const Mkp::MarkupArray& markups);

    const BlockArray& GetDrwBlocks() const;
    BlockArray& GetDrwBlocks();
    void SetDrwBlocks(const BlockArray& blocks);
};

} // namespace Ykr::Drawing
