#include <Ykr/Markup/SpotWelding.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(SpotWelding)

EYkrMDSpotWeldType SpotWelding::GetType() const { return d->Type; }
void SpotWelding::SetType(EYkrMDSpotWeldType type) { d->Type = type; }

EYkrMDSpotWeldThickness SpotWelding::GetThickness() const { return d->Thickness; }
void SpotWelding::SetThickness(EYkrMDSpotWeldThickness thickness) { d->Thickness = thickness; }

YkrBool SpotWelding::GetIsCritical() const { return d->IsCritical; }
void SpotWelding::SetIsCritical(signed char isCritical) { d->IsCritical = ToFlag(isCritical); }

double SpotWelding::GetDiameter() const { return d->Diameter; }
void SpotWelding::SetDiameter(double diameter) { d->Diameter = diameter; }

UTF8String SpotWelding::GetJointId() const { return d->JointId; }
void SpotWelding::SetJointId(const UTF8String& jointId) { StoreText(d, d->JointId, jointId); }

UTF8String SpotWelding::GetGroupId() const { return d->GroupId; }
void SpotWelding::SetGroupId(const UTF8String& groupId) { StoreText(d, d->GroupId, groupId); }

UTF8String SpotWelding::GetProcess() const { return d->Process; }
void SpotWelding::SetProcess(const UTF8String& process) { StoreText(d, d->Process, process); }

const UTF8StringArray& SpotWelding::GetCoordinateEntitiesNotes() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}
UTF8StringArray& SpotWelding::GetCoordinateEntitiesNotes() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}

const Vector3d& SpotWelding::GetApproachVector() const { return CachedRecord<Vector3d>(d, d->ApproachVector); }
Vector3d& SpotWelding::GetApproachVector() { return CachedRecord<Vector3d>(d, d->ApproachVector); }
void SpotWelding::SetApproachVector(const Vector3d& approachVector) {
    StoreRecord(d, d->ApproachVector, approachVector);
}

const Vector3d& SpotWelding::GetClampingVector() const { return CachedRecord<Vector3d>(d, d->ClampingVector); }
Vector3d& SpotWelding::GetClampingVector() { return CachedRecord<Vector3d>(d, d->ClampingVector); }
void SpotWelding::SetClampingVector(const Vector3d& clampingVector) {
    StoreRecord(d, d->ClampingVector, clampingVector);
}

const Vector3d& SpotWelding::GetNormalVector() const { return CachedRecord<Vector3d>(d, d->NormalVector); }
Vector3d& SpotWelding::GetNormalVector() { return CachedRecord<Vector3d>(d, d->NormalVector); }
void SpotWelding::SetNormalVector(const Vector3d& normalVector) { StoreRecord(d, d->NormalVector, normalVector); }

const MD::TextProperties& SpotWelding::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& SpotWelding::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void SpotWelding::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
