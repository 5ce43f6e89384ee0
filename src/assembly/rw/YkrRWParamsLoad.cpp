#include <Ykr/RW/ParamsLoad.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsLoad)

const ParamsGeneral& ParamsLoad::GetGeneral() const { return CachedRecord<ParamsGeneral>(d, d->General); }
ParamsGeneral& ParamsLoad::GetGeneral() { return CachedRecord<ParamsGeneral>(d, d->General); }
void ParamsLoad::SetGeneral(const ParamsGeneral& options) { StoreRecord(d, d->General, options); }

const ParamsPmi& ParamsLoad::GetPmi() const { return CachedRecord<ParamsPmi>(d, d->Pmi); }
ParamsPmi& ParamsLoad::GetPmi() { return CachedRecord<ParamsPmi>(d, d->Pmi); }
void ParamsLoad::SetPmi(const ParamsPmi& options) { StoreRecord(d, d->Pmi, options); }

const ParamsTessellation& ParamsLoad::GetTessellation() const {
    return CachedRecord<ParamsTessellation>(d, d->Tessellation);
}
ParamsTessellation& ParamsLoad::GetTessellation() { return CachedRecord<ParamsTessellation>(d, d->Tessellation); }
void ParamsLoad::SetTessellation(const ParamsTessellation& options) { StoreRecord(d, d->Tessellation, options); }

const ParamsAssembly& ParamsLoad::GetAssembly() const { return CachedRecord<ParamsAssembly>(d, d->Assembly); }
ParamsAssembly& ParamsLoad::GetAssembly() { return CachedRecord<ParamsAssembly>(d, d->Assembly); }
void ParamsLoad::SetAssembly(const ParamsAssembly& options) { StoreRecord(d, d->Assembly, options); }

const ParamsMultiEntries& ParamsLoad::GetMultiEntries() const {
    return CachedRecord<ParamsMultiEntries>(d, d->MultiEntries);
}
ParamsMultiEntries& ParamsLoad::GetMultiEntries() { return CachedRecord<ParamsMultiEntries>(d, d->MultiEntries); }
void ParamsLoad::SetMultiEntries(const ParamsMultiEntries& options) { StoreRecord(d, d->MultiEntries, options); }

const ParamsSpecificLoad& ParamsLoad::GetSpecifics() const { return CachedRecord<ParamsSpecificLoad>(d, d->Specifics); }
ParamsSpecificLoad& ParamsLoad::GetSpecifics() { return CachedRecord<ParamsSpecificLoad>(d, d->Specifics); }
void ParamsLoad::SetSpecifics(const ParamsSpecificLoad& options) { StoreRecord(d, d->Specifics, options); }

const ParamsIncrementalLoad& ParamsLoad::GetIncremental() const {
    return CachedRecord<ParamsIncrementalLoad>(d, d->Incremental);
}
ParamsIncrementalLoad& ParamsLoad::GetIncremental() { return CachedRecord<ParamsIncrementalLoad>(d, d->Incremental); }
void ParamsLoad::SetIncremental(const ParamsIncrementalLoad& options) { StoreRecord(d, d->Incremental, options); }

} // namespace Ykr::RW
