#include <Ykr/ConvertPDF.h>

#include <Ykr/Sdk/EntryPoints/General.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::ConvertPDF {

YkrStatus ToWebFormat(const UTF8String& pdfPath, const RW::ParamsExportHtml& params, const UTF8String& first,
                      const UTF8String& second, unsigned int number) {
    return Call(YkrConvertPDFToWebFormat, pdfPath.c_str(), DataOf(params), first.c_str(), second.c_str(), number);
}

YkrStatus ToImage(const UTF8String& pdfPath, int number, double value, YkrPDFEImageFormat format,
                  const UTF8String& path, int& result) {
    return Call(YkrConvertPDFToImage, pdfPath.c_str(), number, format, path.c_str(), &result, value);
}

} // namespace Ykr::ConvertPDF
