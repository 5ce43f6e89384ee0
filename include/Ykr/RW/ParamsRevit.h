#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options for reading Revit files.
class YKR_API ParamsRevit final {
    YKR_VALUE(ParamsRevit)

public:
    EYkrRevitPhysicalProperties GetPhysicalProperties() const;
    void SetPhysicalProperties(EYkrRevitPhysicalProperties value);
};

} // namespace Ykr::RW
