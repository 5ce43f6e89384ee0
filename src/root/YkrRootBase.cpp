#include <Ykr/Root/Base.h>

#include "root/Bindings.h"

namespace Ykr::Root {

YKR_DEFINE_ENTITY(Base)

const Misc::AttributeArray& Base::GetAttributes() const { return CachedArray<Misc::AttributeArray>(d, d->Attributes); }
Misc::AttributeArray& Base::GetAttributes() { return CachedArray<Misc::AttributeArray>(d, d->Attributes); }
void Base::SetAttributes(const Misc::AttributeArray& attributes) { StoreArray(d, d->Attributes, attributes); }

UTF8String Base::GetName() const { return d->Name; }
void Base::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

unsigned int Base::GetPersistentId() const { return d->PersistentId; }
void Base::SetPersistentId(unsigned int id) { d->PersistentId = id; }

UTF8String Base::GetPersistentIdString() const { return d->PersistentIdString; }
void Base::SetPersistentIdString(const UTF8String& id) { StoreText(d, d->PersistentIdString, id); }

unsigned int Base::GetNonPersistentId() const { return d->NonPersistentId; }
void Base::SetNonPersistentId(unsigned int id) { d->NonPersistentId = id; }

// The attribute operations change the entity at once. Whatever their status, the attributes handed out before are
// built anew on their next use; on success the wrapper is refetched.

YkrStatus Base::InsertAttribute(const Misc::Attribute& attribute) {
    const YkrHandle handle = attribute.GetId(); // Before the drop: the argument may be one of the attributes.
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Attributes); },
        [&] { return Call(YkrMiscRootBaseInsertAttribute, GetId(), handle); });
}

YkrStatus Base::AttributeRemoveAll() {
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Attributes); },
        [&] { return Call(YkrRootBaseAttributeRemoveAll, GetId()); });
}

YkrStatus Base::AttributeRemove(const UTF8String& title) {
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Attributes); },
        [&] { return Call(YkrRootBaseAttributeRemove, GetId(), title.c_str()); });
}

YkrStatus Base::AttributeRemoveAt(unsigned int index) {
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Attributes); },
        [&] { return Call(YkrRootBaseAttributeRemoveAt, GetId(), index); });
}

YkrStatus Base::AttributeAppend(const Misc::AttributeArray& attributes) {
    if (!PrivateOf(attributes).Get())
        return YkrStatusInvalidHandle;
    // The argument may be that array: its handles stay where they are.
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Attributes); },
        [&] { return Call(YkrRootBaseAttributeAppend, GetId(), attributes.size(), ElementsOf(attributes)); });
}

YkrStatus Base::AttributeAdd(const UTF8String& title, const UTF8String& value) {
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Attributes); },
        [&] { return Call(YkrRootBaseAttributeAdd, GetId(), title.c_str(), value.c_str()); });
}

} // namespace Ykr::Root
