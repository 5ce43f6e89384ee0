#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/AttributeBasicUnit.h>

namespace Ykr::Misc {

/// A unit of the SDK's global table: a name and a list of basic units.
/// Only Global::GetUnit() fills it. Built from a handle it stays empty, and Fetch() and Commit() do nothing.
class YKR_API AttributeUnit final : public AbstractEntity {
    YKR_ENTITY(AttributeUnit)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    const AttributeBasicUnitArray& GetAttributeBasicUnits() const;
    AttributeBasicUnitArray& GetAttributeBasicUnits();
    void SetAttributeBasicUnits(const AttributeBasicUnitArray& units);
};

} // namespace Ykr::Misc
