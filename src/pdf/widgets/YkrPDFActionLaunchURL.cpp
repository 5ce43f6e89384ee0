#include <Ykr/PDF/ActionLaunchURL.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionLaunchURL)

UTF8String ActionLaunchURL::GetURL() const { return d->URL; }
void ActionLaunchURL::SetURL(const UTF8String& url) { StoreText(d, d->URL, url); }

ActionLaunchURL::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
