#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/CascadedAttributes.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Mkp/Leader.h>
#include <Ykr/Sdk/Mkp.h>
#include <Ykr/Tess/Markup.h>

namespace Ykr::Mkp {

/// What every piece of PMI has in common. For what it says, build a Definition, or the class of Ykr::Markup that fits
/// its type, on the same handle. Commit() creates it, and is refused once there is a handle.
class YKR_API Markup final : public AbstractEntity {
    YKR_ENTITY(Markup)

public:
    YkrEMarkupType GetType() const;
    void SetType(YkrEMarkupType type);

    YkrEMarkupSubType GetSubType() const;
    void SetSubType(YkrEMarkupSubType subType);

    const LeaderArray& GetLeaders() const;
    LeaderArray& GetLeaders();
    void SetLeaders(const LeaderArray& leaders);

    const Misc::Markup::LinkedItemArray& GetLinkedItems() const;
    Misc::Markup::LinkedItemArray& GetLinkedItems();
    void SetLinkedItems(const Misc::Markup::LinkedItemArray& linkedItems);

    const Tess::Markup& GetTessellation() const;
    Tess::Markup& GetTessellation();
    void SetTessellation(const Tess::Markup& tessellation);

    /// Has the SDK draw the markup through its draw callbacks, with the attributes that it inherits.
    YkrStatus Draw(const Misc::CascadedAttributes& attributes) const;

    /// @name Links
    /// The array is replaced by what the SDK gives, whatever the status.
    /// @{
    YkrStatus GetLinkForMarkupReference(Misc::Markup::LinkedItemArray& items) const;
    YkrStatus GetLinkForAdditionalMarkupReference(Misc::Markup::LinkedItemArray& items) const;
    /// @}
};

} // namespace Ykr::Mkp
