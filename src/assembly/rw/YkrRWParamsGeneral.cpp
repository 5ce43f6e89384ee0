#include <Ykr/RW/ParamsGeneral.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsGeneral)

constexpr YkrEReadingMode2D3D kReadDrawings{1};

signed char ParamsGeneral::GetReadSolids() const { return d->ReadSolids; }
void ParamsGeneral::SetReadSolids(signed char enabled) { d->ReadSolids = ToFlag(enabled); }

signed char ParamsGeneral::GetReadSurfaces() const { return d->ReadSurfaces; }
void ParamsGeneral::SetReadSurfaces(signed char enabled) { d->ReadSurfaces = ToFlag(enabled); }

signed char ParamsGeneral::GetReadWireframes() const { return d->ReadWireframes; }
void ParamsGeneral::SetReadWireframes(signed char enabled) { d->ReadWireframes = ToFlag(enabled); }

signed char ParamsGeneral::GetReadPmis() const { return d->ReadPmis; }
void ParamsGeneral::SetReadPmis(signed char enabled) { d->ReadPmis = ToFlag(enabled); }

signed char ParamsGeneral::GetReadAttributes() const { return d->ReadAttributes; }
void ParamsGeneral::SetReadAttributes(signed char enabled) { d->ReadAttributes = ToFlag(enabled); }

signed char ParamsGeneral::GetReadHiddenObjects() const { return d->ReadHiddenObjects; }
void ParamsGeneral::SetReadHiddenObjects(signed char enabled) { d->ReadHiddenObjects = ToFlag(enabled); }

signed char ParamsGeneral::GetReadConstructionAndReferences() const { return d->ReadConstructionAndReferences; }
void ParamsGeneral::SetReadConstructionAndReferences(signed char enabled) {
    d->ReadConstructionAndReferences = ToFlag(enabled);
}

signed char ParamsGeneral::GetReadActiveFilter() const { return d->ReadActiveFilter; }
void ParamsGeneral::SetReadActiveFilter(signed char enabled) { d->ReadActiveFilter = ToFlag(enabled); }

YkrEReadingMode2D3D ParamsGeneral::GetReadingMode2D3D() const { return d->ReadingMode2D3D; }
void ParamsGeneral::SetReadingMode2D3D(YkrEReadingMode2D3D value) { d->ReadingMode2D3D = value; }
signed char ParamsGeneral::GetReadDrawings() const { return d->ReadingMode2D3D == kReadDrawings; }
void ParamsGeneral::SetReadDrawings(signed char enabled) {
    d->ReadingMode2D3D = enabled ? kReadDrawings : YkrEReadingMode2D3D{};
}

YkrEReadGeomTessMode ParamsGeneral::GetReadGeomTessMode() const { return d->ReadGeomTessMode; }
void ParamsGeneral::SetReadGeomTessMode(YkrEReadGeomTessMode value) { d->ReadGeomTessMode = value; }

YkrEUnits ParamsGeneral::GetDefaultUnit() const { return d->DefaultUnit; }
void ParamsGeneral::SetDefaultUnit(YkrEUnits value) { d->DefaultUnit = value; }

signed char ParamsGeneral::GetReadFeature() const { return d->ReadFeature; }
void ParamsGeneral::SetReadFeature(signed char enabled) { d->ReadFeature = ToFlag(enabled); }

int ParamsGeneral::GetNbMultiProcess() const { return d->NbMultiProcess; }
void ParamsGeneral::SetNbMultiProcess(int value) { d->NbMultiProcess = value; }

const UTF8StringArray& ParamsGeneral::GetSearchTextureDirectories() const {
    return CachedArray<UTF8StringArray>(d, d->SearchTextureDirectories);
}
UTF8StringArray& ParamsGeneral::GetSearchTextureDirectories() {
    return CachedArray<UTF8StringArray>(d, d->SearchTextureDirectories);
}

} // namespace Ykr::RW
