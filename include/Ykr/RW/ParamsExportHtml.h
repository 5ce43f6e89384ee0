/*
 * Gathers the settings of an HTML export, with an optional nested block for the offline viewer
 * whose presence has to be tested before it is read.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/RW/HtmlOffline.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options of an export to HTML.
class YKR_API ParamsExportHtml final {
    YKR_VALUE(ParamsExportHtml)

public:
    signed char GetIncludeMeasurementInformation() const;
    void SetIncludeMeasurementInformation(signed char enabled);

    UTF8String GetHtmlTemplateName() const;
    void SetHtmlTemplateName(const UTF8String& text);

    UTF8String GetAdditionalFontDirectory() const;
    void SetAdditionalFontDirectory(const UTF8String& text);

    YkrWebEHtmlOutputMode GetHtmlOutputMode() const;
    void SetHtmlOutputMode(YkrWebEHtmlOutputMode value);

    // Ask this before either GetHtmlOfflineData(). SetHtmlOfflineData() takes a reference, so
    // there is no null to pass for taking the block away again.
    bool HasHtmlOfflineData() const;
    /// @throws Error with -105 if there is none.
    const HtmlOffline& GetHtmlOfflineData() const;
    HtmlOffline& GetHtmlOfflineData();
    void SetHtmlOfflineData(const HtmlOffline& offline);
};

} // namespace Ykr::RW
