#include <Ykr/PDF/DocumentInformation.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(DocumentInformation)

UTF8String DocumentInformation::GetTitle() const { return d->Title; }
void DocumentInformation::SetTitle(const UTF8String& title) { StoreText(d, d->Title, title); }

UTF8String DocumentInformation::GetAuthor() const { return d->Author; }
void DocumentInformation::SetAuthor(const UTF8String& author) { StoreText(d, d->Author, author); }

UTF8String DocumentInformation::GetSubject() const { return d->Subject; }
void DocumentInformation::SetSubject(const UTF8String& subject) { StoreText(d, d->Subject, subject); }

UTF8String DocumentInformation::GetCreator() const { return d->Creator; }
void DocumentInformation::SetCreator(const UTF8String& creator) { StoreText(d, d->Creator, creator); }

} // namespace Ykr::PDF
