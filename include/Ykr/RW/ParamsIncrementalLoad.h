#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The choices of a load that reads an assembly in steps. A copy shares the product occurrences.
class YKR_API ParamsIncrementalLoad final {
    YKR_VALUE(ParamsIncrementalLoad)

public:
    signed char GetLoadStructureOnly() const;
    void SetLoadStructureOnly(signed char enabled);

    signed char GetLoadNoDependencies() const;
    void SetLoadNoDependencies(signed char enabled);

    const Asm::ProductOccurrence& GetRootProductOccurrence() const;
    Asm::ProductOccurrence& GetRootProductOccurrence();
    void SetRootProductOccurrence(const Asm::ProductOccurrence& occurrence);

    const Asm::ProductOccurrenceArray& GetProductOccurrences() const;
    Asm::ProductOccurrenceArray& GetProductOccurrences();
    void SetProductOccurrences(const Asm::ProductOccurrenceArray& occurrences);
};

} // namespace Ykr::RW
