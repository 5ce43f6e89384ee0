#include <Ykr/Misc/Attribute.h>

#include "root/Bindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(Attribute)

signed char Attribute::GetTitleIsInt() const { return d->TitleIsInt; }
void Attribute::SetTitleIsInt(signed char titleIsInt) { d->TitleIsInt = ToFlag(titleIsInt); }

UTF8String Attribute::GetTitle() const { return d->Title; }
void Attribute::SetTitle(const UTF8String& title) { StoreText(d, d->Title, title); }

const SingleAttributeArray& Attribute::GetSingleAttributes() const {
    return CachedArray<SingleAttributeArray>(d, d->SingleAttributes);
}
SingleAttributeArray& Attribute::GetSingleAttributes() {
    return CachedArray<SingleAttributeArray>(d, d->SingleAttributes);
}
void Attribute::SetSingleAttributes(const SingleAttributeArray& singleAttributes) {
    StoreArray(d, d->SingleAttributes, singleAttributes);
}

} // namespace Ykr::Misc
