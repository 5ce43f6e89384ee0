#include <Ykr/PDF/Table.h>

#include <Ykr/PDF/Document.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Table)

Table::Table(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String Table::GetHtmlTable() const { return d->HtmlTable; }
void Table::SetHtmlTable(const UTF8String& htmlTable) { StoreText(d, d->HtmlTable, htmlTable); }

UTF8String Table::GetHtmlStyle() const { return d->HtmlStyle; }
void Table::SetHtmlStyle(const UTF8String& htmlStyle) { StoreText(d, d->HtmlStyle, htmlStyle); }

} // namespace Ykr::PDF
