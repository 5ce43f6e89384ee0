/*
 * Holds the choices for a 3MF export: a flag, a nested tessellation block and three texts. The
 * block is handed out by reference and can be edited in place, while the texts come back by value
 * and change only through their setters.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/RW/ParamsTessellation.h>

namespace Ykr::RW {

/// The options of an export to 3MF.
class YKR_API ParamsExport3mf final {
    YKR_VALUE(ParamsExport3mf)

public:
    signed char GetKeepCurrentTessellation() const;
    void SetKeepCurrentTessellation(signed char enabled);

    const ParamsTessellation& GetTessellation() const;
    ParamsTessellation& GetTessellation();
    void SetTessellation(const ParamsTessellation& options);

    UTF8String GetDescription() const;
    void SetDescription(const UTF8String& text);

    UTF8String GetCopyright() const;
    void SetCopyright(const UTF8String& text);

    UTF8String GetLicenseTerms() const;
    void SetLicenseTerms(const UTF8String& text);
};

} // namespace Ykr::RW
