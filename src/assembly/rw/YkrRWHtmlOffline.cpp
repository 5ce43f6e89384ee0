#include <Ykr/RW/HtmlOffline.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(HtmlOffline)

unsigned int HtmlOffline::GetOptionFlags() const { return d->OptionFlags; }
void HtmlOffline::SetOptionFlags(unsigned int value) { d->OptionFlags = value; }

UTF8String HtmlOffline::GetPathToHtmlViewerFile() const { return d->PathToHtmlViewerFile; }
void HtmlOffline::SetPathToHtmlViewerFile(const UTF8String& text) { StoreText(d, d->PathToHtmlViewerFile, text); }

} // namespace Ykr::RW
