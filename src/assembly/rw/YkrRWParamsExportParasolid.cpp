#include <Ykr/RW/ParamsExportParasolid.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportParasolid)

signed char ParamsExportParasolid::GetSaveSolidsAsFaces() const { return d->SaveSolidsAsFaces; }
void ParamsExportParasolid::SetSaveSolidsAsFaces(signed char enabled) { d->SaveSolidsAsFaces = ToFlag(enabled); }

signed char ParamsExportParasolid::GetWriteTessellation() const { return d->WriteTessellation; }
void ParamsExportParasolid::SetWriteTessellation(signed char enabled) { d->WriteTessellation = ToFlag(enabled); }

signed char ParamsExportParasolid::GetWriteBlankedEntities() const { return d->WriteBlankedEntities; }
void ParamsExportParasolid::SetWriteBlankedEntities(signed char enabled) { d->WriteBlankedEntities = ToFlag(enabled); }

UTF8String ParamsExportParasolid::GetApplication() const { return d->Application; }
void ParamsExportParasolid::SetApplication(const UTF8String& text) { StoreText(d, d->Application, text); }

UTF8String ParamsExportParasolid::GetVersion() const { return d->Version; }
void ParamsExportParasolid::SetVersion(const UTF8String& text) { StoreText(d, d->Version, text); }

signed char ParamsExportParasolid::GetBStrictAssemblyStructure() const { return d->BStrictAssemblyStructure; }
void ParamsExportParasolid::SetBStrictAssemblyStructure(signed char enabled) {
    d->BStrictAssemblyStructure = ToFlag(enabled);
}

signed char ParamsExportParasolid::GetExplodeMultiBodies() const { return d->ExplodeMultiBodies; }
void ParamsExportParasolid::SetExplodeMultiBodies(signed char enabled) { d->ExplodeMultiBodies = ToFlag(enabled); }

signed char ParamsExportParasolid::GetMakePointsWithCoordinateSystems() const {
    return d->MakePointsWithCoordinateSystems;
}
void ParamsExportParasolid::SetMakePointsWithCoordinateSystems(signed char enabled) {
    d->MakePointsWithCoordinateSystems = ToFlag(enabled);
}

} // namespace Ykr::RW
