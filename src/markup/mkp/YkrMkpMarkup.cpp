#include <Ykr/Mkp/Markup.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(Markup)

YkrEMarkupType Markup::GetType() const { return d->Type; }
void Markup::SetType(YkrEMarkupType type) { d->Type = type; }

YkrEMarkupSubType Markup::GetSubType() const { return d->SubType; }
void Markup::SetSubType(YkrEMarkupSubType subType) { d->SubType = subType; }

const LeaderArray& Markup::GetLeaders() const { return CachedArray<LeaderArray>(d, d->Leaders); }
LeaderArray& Markup::GetLeaders() { return CachedArray<LeaderArray>(d, d->Leaders); }
void Markup::SetLeaders(const LeaderArray& leaders) { StoreArray(d, d->Leaders, leaders); }

const Misc::Markup::LinkedItemArray& Markup::GetLinkedItems() const {
    return CachedArray<Misc::Markup::LinkedItemArray>(d, d->LinkedItems);
}
Misc::Markup::LinkedItemArray& Markup::GetLinkedItems() {
    return CachedArray<Misc::Markup::LinkedItemArray>(d, d->LinkedItems);
}
void Markup::SetLinkedItems(const Misc::Markup::LinkedItemArray& linkedItems) {
    StoreArray(d, d->LinkedItems, linkedItems);
}

const Tess::Markup& Markup::GetTessellation() const { return CachedEntity<Tess::Markup>(d, d->Tessellation); }
Tess::Markup& Markup::GetTessellation() { return CachedEntity<Tess::Markup>(d, d->Tessellation); }
void Markup::SetTessellation(const Tess::Markup& tessellation) { StoreHandle(d, d->Tessellation, tessellation); }

YkrStatus Markup::Draw(const Misc::CascadedAttributes& attributes) const {
    return Call(YkrDrawMarkup, GetId(), attributes.GetId());
}

YkrStatus Markup::GetLinkForMarkupReference(Misc::Markup::LinkedItemArray& items) const {
    return ReceiveArray(items, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrMkpLinkForMarkupReferenceGet, GetId(), count, handles);
    });
}

YkrStatus Markup::GetLinkForAdditionalMarkupReference(Misc::Markup::LinkedItemArray& items) const {
    return ReceiveArray(items, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrMkpLinkForAdditionalMarkupReferenceGet, GetId(), count, handles);
    });
}

} // namespace Ykr::Mkp
