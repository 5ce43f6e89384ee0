#include <Ykr/RW/ParamsExportHtml.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportHtml)

signed char ParamsExportHtml::GetIncludeMeasurementInformation() const { return d->IncludeMeasurementInformation; }
void ParamsExportHtml::SetIncludeMeasurementInformation(signed char enabled) {
    d->IncludeMeasurementInformation = ToFlag(enabled);
}

UTF8String ParamsExportHtml::GetHtmlTemplateName() const { return d->HtmlTemplateName; }
void ParamsExportHtml::SetHtmlTemplateName(const UTF8String& text) { StoreText(d, d->HtmlTemplateName, text); }

UTF8String ParamsExportHtml::GetAdditionalFontDirectory() const { return d->AdditionalFontDirectory; }
void ParamsExportHtml::SetAdditionalFontDirectory(const UTF8String& text) {
    StoreText(d, d->AdditionalFontDirectory, text);
}

YkrWebEHtmlOutputMode ParamsExportHtml::GetHtmlOutputMode() const { return d->HtmlOutputMode; }
void ParamsExportHtml::SetHtmlOutputMode(YkrWebEHtmlOutputMode value) { d->HtmlOutputMode = value; }

bool ParamsExportHtml::HasHtmlOfflineData() const { return d->HtmlOfflineData != nullptr; }
const HtmlOffline& ParamsExportHtml::GetHtmlOfflineData() const {
    return CachedRecord<HtmlOffline>(d, d->HtmlOfflineData);
}
HtmlOffline& ParamsExportHtml::GetHtmlOfflineData() { return CachedRecord<HtmlOffline>(d, d->HtmlOfflineData); }
void ParamsExportHtml::SetHtmlOfflineData(const HtmlOffline& offline) { StoreRecord(d, d->HtmlOfflineData, offline); }

} // namespace Ykr::RW
