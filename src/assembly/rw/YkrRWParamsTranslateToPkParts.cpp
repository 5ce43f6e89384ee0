#include <Ykr/RW/ParamsTranslateToPkParts.h>

#include <Ykr/Ri/RepresentationItem.h>
#include <Ykr/Sdk/EntryPoints/General.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsTranslateToPkParts)

YkrETranslateToPkPartsHealing ParamsTranslateToPkParts::GetHealing() const { return d->Healing; }
void ParamsTranslateToPkParts::SetHealing(YkrETranslateToPkPartsHealing value) { d->Healing = value; }

YkrETranslateToPkPartsAccurate ParamsTranslateToPkParts::GetComputeAccurateEdges() const {
    return d->ComputeAccurateEdges;
}
void ParamsTranslateToPkParts::SetComputeAccurateEdges(YkrETranslateToPkPartsAccurate value) {
    d->ComputeAccurateEdges = value;
}

signed char ParamsTranslateToPkParts::GetDisjoinIfFaceFaceError() const { return d->DisjoinIfFaceFaceError; }
void ParamsTranslateToPkParts::SetDisjoinIfFaceFaceError(signed char enabled) {
    d->DisjoinIfFaceFaceError = ToFlag(enabled);
}

signed char ParamsTranslateToPkParts::GetSew() const { return d->Sew; }
void ParamsTranslateToPkParts::SetSew(signed char enabled) { d->Sew = ToFlag(enabled); }

double ParamsTranslateToPkParts::GetSewingTolerance() const { return d->SewingTolerance; }
void ParamsTranslateToPkParts::SetSewingTolerance(double value) { d->SewingTolerance = value; }

YkrETranslateToPkPartsSimplifyGeometry ParamsTranslateToPkParts::GetSimplifyGeometry() const {
    return d->SimplifyGeometry;
}
void ParamsTranslateToPkParts::SetSimplifyGeometry(YkrETranslateToPkPartsSimplifyGeometry value) {
    d->SimplifyGeometry = value;
}

YkrETranslateToPkPartsMergeEntities ParamsTranslateToPkParts::GetMergeEntities() const { return d->MergeEntities; }
void ParamsTranslateToPkParts::SetMergeEntities(YkrETranslateToPkPartsMergeEntities value) { d->MergeEntities = value; }

UTF8String ParamsTranslateToPkParts::GetPSBodyShopPath() const { return d->PSBodyShopPath; }
void ParamsTranslateToPkParts::SetPSBodyShopPath(const UTF8String& text) { StoreText(d, d->PSBodyShopPath, text); }

bool ParamsTranslateToPkParts::HasMapper() const { return d->Mapper && *d->Mapper; }
Misc::PKMapper ParamsTranslateToPkParts::GetMapper() const { return Misc::PKMapper(d->Mapper ? *d->Mapper : nullptr); }
void ParamsTranslateToPkParts::SetMapper(const Misc::PKMapper& mapper) {
    if (!d->Mapper)
        d->Mapper = static_cast<YkrHandle*>(Allocate(sizeof(YkrHandle)));
    *d->Mapper = mapper.GetId();
}
void ParamsTranslateToPkParts::UnsetMapper() {
    if (d->Mapper)
        *d->Mapper = nullptr;
}

signed char ParamsTranslateToPkParts::GetUseColour2Attribute() const { return d->UseColour2Attribute; }
void ParamsTranslateToPkParts::SetUseColour2Attribute(signed char enabled) { d->UseColour2Attribute = ToFlag(enabled); }

signed char ParamsTranslateToPkParts::GetUseUNameAttribute() const { return d->UseUNameAttribute; }
void ParamsTranslateToPkParts::SetUseUNameAttribute(signed char enabled) { d->UseUNameAttribute = ToFlag(enabled); }

signed char ParamsTranslateToPkParts::GetUseLayerAttribute() const { return d->UseLayerAttribute; }
void ParamsTranslateToPkParts::SetUseLayerAttribute(signed char enabled) { d->UseLayerAttribute = ToFlag(enabled); }

signed char ParamsTranslateToPkParts::GetUseUTF8ForNameAttribute() const { return d->UseUTF8ForNameAttribute; }
void ParamsTranslateToPkParts::SetUseUTF8ForNameAttribute(signed char enabled) {
    d->UseUTF8ForNameAttribute = ToFlag(enabled);
}

unsigned int ParamsTranslateToPkParts::GetNbProc() const { return d->NbProc; }
void ParamsTranslateToPkParts::SetNbProc(unsigned int value) { d->NbProc = value; }

signed char ParamsTranslateToPkParts::GetExportNormalsWithTessellation() const {
    return d->ExportNormalsWithTessellation;
}
void ParamsTranslateToPkParts::SetExportNormalsWithTessellation(signed char enabled) {
    d->ExportNormalsWithTessellation = ToFlag(enabled);
}

YkrStatus ParamsTranslateToPkParts::Translate(const Ri::RepresentationItem& item, double value, LongArray& parts) {
    return RefillArray(parts, [&](std::uint32_t* count, std::int32_t** tags) {
        return Call(YkrRepresentationItemTranslateToPkParts, item.GetId(), DataOf(*this), value, count, tags);
    });
}

YkrStatus ParamsTranslateToPkParts::HealPkParts(LongArray& parts) const {
    return Call(YkrHealPkParts, CountCellOf(parts), ElementsCellOf(parts), DataOf(*this));
}

} // namespace Ykr::RW
