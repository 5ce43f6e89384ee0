#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Attribute.h>

namespace Ykr::Root {

/// The name, identifiers and attributes of any entity for which Entity::IsBaseType() holds.
/// Commit() writes all of them onto that entity, and is refused without a handle.
class YKR_API Base final : public AbstractEntity {
    YKR_ENTITY(Base)

public:
    const Misc::AttributeArray& GetAttributes() const;
    Misc::AttributeArray& GetAttributes();
    void SetAttributes(const Misc::AttributeArray& attributes);

    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    unsigned int GetPersistentId() const;
    void SetPersistentId(unsigned int id);

    UTF8String GetPersistentIdString() const;
    void SetPersistentIdString(const UTF8String& id);

    unsigned int GetNonPersistentId() const;
    void SetNonPersistentId(unsigned int id);

    /// @name Changing the entity's attributes at once, without Commit()
    /// Success fetches the entity again, over any change that was not committed; a failure changes nothing here.
    /// The status returned is that of the operation, not of the fetch.
    /// @{
    YkrStatus InsertAttribute(const Misc::Attribute& attribute);
    YkrStatus AttributeRemoveAll();
    YkrStatus AttributeRemove(const UTF8String& title);
    YkrStatus AttributeRemoveAt(unsigned int index);
    /// Refuses a moved-from array with -102.
    YkrStatus AttributeAppend(const Misc::AttributeArray& attributes);
    YkrStatus AttributeAdd(const UTF8String& title, const UTF8String& value);
    /// @}
};

} // namespace Ykr::Root
