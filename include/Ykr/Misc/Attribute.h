#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/SingleAttribute.h>

namespace Ykr::Misc {

/// Typed values under a title. Commit() creates it, and is refused with a handle; Root::Base attaches it to an entity.
class YKR_API Attribute final : public AbstractEntity {
    YKR_ENTITY(Attribute)

public:
    signed char GetTitleIsInt() const;
    void SetTitleIsInt(signed char titleIsInt);

    UTF8String GetTitle() const;
    void SetTitle(const UTF8String& title);

    const SingleAttributeArray& GetSingleAttributes() const;
    SingleAttributeArray& GetSingleAttributes();
    void SetSingleAttributes(const SingleAttributeArray& singleAttributes);
};

} // namespace Ykr::Misc
