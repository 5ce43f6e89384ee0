#include <Ykr/RW/ParamsIncrementalLoad.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsIncrementalLoad)

signed char ParamsIncrementalLoad::GetLoadStructureOnly() const { return d->LoadStructureOnly; }
void ParamsIncrementalLoad::SetLoadStructureOnly(signed char enabled) { d->LoadStructureOnly = ToFlag(enabled); }

signed char ParamsIncrementalLoad::GetLoadNoDependencies() const { return d->LoadNoDependencies; }
void ParamsIncrementalLoad::SetLoadNoDependencies(signed char enabled) { d->LoadNoDependencies = ToFlag(enabled); }

const Asm::ProductOccurrence& ParamsIncrementalLoad::GetRootProductOccurrence() const {
    return CachedEntity<Asm::ProductOccurrence>(d, d->RootProductOccurrence);
}
Asm::ProductOccurrence& ParamsIncrementalLoad::GetRootProductOccurrence() {
    return CachedEntity<Asm::ProductOccurrence>(d, d->RootProductOccurrence);
}
void ParamsIncrementalLoad::SetRootProductOccurrence(const Asm::ProductOccurrence& occurrence) {
    StoreHandle(d, d->RootProductOccurrence, occurrence);
}

const Asm::ProductOccurrenceArray& ParamsIncrementalLoad::GetProductOccurrences() const {
    return CachedArray<Asm::ProductOccurrenceArray>(d, d->ProductOccurrences);
}
Asm::ProductOccurrenceArray& ParamsIncrementalLoad::GetProductOccurrences() {
    return CachedArray<Asm::ProductOccurrenceArray>(d, d->ProductOccurrences);
}
void ParamsIncrementalLoad::SetProductOccurrences(const Asm::ProductOccurrenceArray& occurrences) {
    StoreArray(d, d->ProductOccurrences, occurrences);
}

} // namespace Ykr::RW
