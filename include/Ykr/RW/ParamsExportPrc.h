#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options of an export to PRC.
class YKR_API ParamsExportPrc final {
    YKR_VALUE(ParamsExportPrc)

public:
    signed char GetCompressBrep() const;
    void SetCompressBrep(signed char enabled);

    signed char GetCompressTessellation() const;
    void SetCompressTessellation(signed char enabled);

    YkrECompressBrepType GetCompressBrepType() const;
    void SetCompressBrepType(YkrECompressBrepType value);

    signed char GetRemoveBRep() const;
    void SetRemoveBRep(signed char enabled);

    signed char GetRemoveAttributes() const;
    void SetRemoveAttributes(signed char enabled);
};

} // namespace Ykr::RW
