#include <Ykr/RW/ParamsSpecificLoad.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsSpecificLoad)

const ParamsCatiaV4& ParamsSpecificLoad::GetCatiaV4() const { return CachedRecord<ParamsCatiaV4>(d, d->CatiaV4); }
ParamsCatiaV4& ParamsSpecificLoad::GetCatiaV4() { return CachedRecord<ParamsCatiaV4>(d, d->CatiaV4); }
void ParamsSpecificLoad::SetCatiaV4(const ParamsCatiaV4& options) { StoreRecord(d, d->CatiaV4, options); }

const ParamsCatiaV5& ParamsSpecificLoad::GetCatiaV5() const { return CachedRecord<ParamsCatiaV5>(d, d->CatiaV5); }
ParamsCatiaV5& ParamsSpecificLoad::GetCatiaV5() { return CachedRecord<ParamsCatiaV5>(d, d->CatiaV5); }
void ParamsSpecificLoad::SetCatiaV5(const ParamsCatiaV5& options) { StoreRecord(d, d->CatiaV5, options); }

const ParamsUnigraphics& ParamsSpecificLoad::GetUnigraphics() const {
    return CachedRecord<ParamsUnigraphics>(d, d->Unigraphics);
}
ParamsUnigraphics& ParamsSpecificLoad::GetUnigraphics() { return CachedRecord<ParamsUnigraphics>(d, d->Unigraphics); }
void ParamsSpecificLoad::SetUnigraphics(const ParamsUnigraphics& options) { StoreRecord(d, d->Unigraphics, options); }

const ParamsProE& ParamsSpecificLoad::GetProE() const { return CachedRecord<ParamsProE>(d, d->ProE); }
ParamsProE& ParamsSpecificLoad::GetProE() { return CachedRecord<ParamsProE>(d, d->ProE); }
void ParamsSpecificLoad::SetProE(const ParamsProE& options) { StoreRecord(d, d->ProE, options); }

const ParamsStep& ParamsSpecificLoad::GetStep() const { return CachedRecord<ParamsStep>(d, d->Step); }
ParamsStep& ParamsSpecificLoad::GetStep() { return CachedRecord<ParamsStep>(d, d->Step); }
void ParamsSpecificLoad::SetStep(const ParamsStep& options) { StoreRecord(d, d->Step, options); }

const ParamsIGES& ParamsSpecificLoad::GetIGES() const { return CachedRecord<ParamsIGES>(d, d->IGES); }
ParamsIGES& ParamsSpecificLoad::GetIGES() { return CachedRecord<ParamsIGES>(d, d->IGES); }
void ParamsSpecificLoad::SetIGES(const ParamsIGES& options) { StoreRecord(d, d->IGES, options); }

const ParamsIFC& ParamsSpecificLoad::GetIFC() const { return CachedRecord<ParamsIFC>(d, d->IFC); }
ParamsIFC& ParamsSpecificLoad::GetIFC() { return CachedRecord<ParamsIFC>(d, d->IFC); }
void ParamsSpecificLoad::SetIFC(const ParamsIFC& options) { StoreRecord(d, d->IFC, options); }

const ParamsJT& ParamsSpecificLoad::GetJT() const { return CachedRecord<ParamsJT>(d, d->JT); }
ParamsJT& ParamsSpecificLoad::GetJT() { return CachedRecord<ParamsJT>(d, d->JT); }
void ParamsSpecificLoad::SetJT(const ParamsJT& options) { StoreRecord(d, d->JT, options); }

const ParamsParasolid& ParamsSpecificLoad::GetParasolid() const {
    return CachedRecord<ParamsParasolid>(d, d->Parasolid);
}
ParamsParasolid& ParamsSpecificLoad::GetParasolid() { return CachedRecord<ParamsParasolid>(d, d->Parasolid); }
void ParamsSpecificLoad::SetParasolid(const ParamsParasolid& options) { StoreRecord(d, d->Parasolid, options); }

const ParamsSolidworks& ParamsSpecificLoad::GetSolidworks() const {
    return CachedRecord<ParamsSolidworks>(d, d->Solidworks);
}
ParamsSolidworks& ParamsSpecificLoad::GetSolidworks() { return CachedRecord<ParamsSolidworks>(d, d->Solidworks); }
void ParamsSpecificLoad::SetSolidworks(const ParamsSolidworks& options) { StoreRecord(d, d->Solidworks, options); }

const ParamsInventor& ParamsSpecificLoad::GetInventor() const { return CachedRecord<ParamsInventor>(d, d->Inventor); }
ParamsInventor& ParamsSpecificLoad::GetInventor() { return CachedRecord<ParamsInventor>(d, d->Inventor); }
void ParamsSpecificLoad::SetInventor(const ParamsInventor& options) { StoreRecord(d, d->Inventor, options); }

const ParamsRhino& ParamsSpecificLoad::GetRhino() const { return CachedRecord<ParamsRhino>(d, d->Rhino); }
ParamsRhino& ParamsSpecificLoad::GetRhino() { return CachedRecord<ParamsRhino>(d, d->Rhino); }
void ParamsSpecificLoad::SetRhino(const ParamsRhino& options) { StoreRecord(d, d->Rhino, options); }

const ParamsRevit& ParamsSpecificLoad::GetRevit() const { return CachedRecord<ParamsRevit>(d, d->Revit); }
ParamsRevit& ParamsSpecificLoad::GetRevit() { return CachedRecord<ParamsRevit>(d, d->Revit); }
void ParamsSpecificLoad::SetRevit(const ParamsRevit& options) { StoreRecord(d, d->Revit, options); }

} // namespace Ykr::RW
