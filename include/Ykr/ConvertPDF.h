#pragma once

// Conversions of a PDF file on disk, for which no PDF::Document is needed. Arguments named `first`, `second`,
// `number` or `value` go to the SDK as they are, and it gives them their meaning.

#include <Ykr/RW/ParamsExportHtml.h>
#include <Ykr/Sdk/PDF.h>

namespace Ykr::ConvertPDF {

YKR_API YkrStatus ToWebFormat(const UTF8String& pdfPath, const RW::ParamsExportHtml& params, const UTF8String& first,
                              const UTF8String& second, unsigned int number);

YKR_API YkrStatus ToImage(const UTF8String& pdfPath, int number, double value, YkrPDFEImageFormat format,
                          const UTF8String& path, int& result);

} // namespace Ykr::ConvertPDF
