#include <Ykr/Markup/MeasurementPoint.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(MeasurementPoint)

UTF8String MeasurementPoint::GetLevel() const { return d->Level; }
void MeasurementPoint::SetLevel(const UTF8String& level) { StoreText(d, d->Level, level); }

const Vector3d& MeasurementPoint::GetLocation() const { return CachedRecord<Vector3d>(d, d->Location); }
Vector3d& MeasurementPoint::GetLocation() { return CachedRecord<Vector3d>(d, d->Location); }
void MeasurementPoint::SetLocation(const Vector3d& location) { StoreRecord(d, d->Location, location); }

const Vector3d& MeasurementPoint::GetMeasurementVector() const {
    return CachedRecord<Vector3d>(d, d->MeasurementVector);
}
Vector3d& MeasurementPoint::GetMeasurementVector() { return CachedRecord<Vector3d>(d, d->MeasurementVector); }
void MeasurementPoint::SetMeasurementVector(const Vector3d& measurementVector) {
    StoreRecord(d, d->MeasurementVector, measurementVector);
}

const Vector3d& MeasurementPoint::GetCoordinationVector() const {
    return CachedRecord<Vector3d>(d, d->CoordinationVector);
}
Vector3d& MeasurementPoint::GetCoordinationVector() { return CachedRecord<Vector3d>(d, d->CoordinationVector); }
void MeasurementPoint::SetCoordinationVector(const Vector3d& coordinationVector) {
    StoreRecord(d, d->CoordinationVector, coordinationVector);
}

const Vector3d& MeasurementPoint::GetNormalVector() const { return CachedRecord<Vector3d>(d, d->NormalVector); }
Vector3d& MeasurementPoint::GetNormalVector() { return CachedRecord<Vector3d>(d, d->NormalVector); }
void MeasurementPoint::SetNormalVector(const Vector3d& normalVector) { StoreRecord(d, d->NormalVector, normalVector); }

const UTF8StringArray& MeasurementPoint::GetCoordinateEntitiesNotesFont() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotesFont);
}
UTF8StringArray& MeasurementPoint::GetCoordinateEntitiesNotesFont() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotesFont);
}

const UTF8StringArray& MeasurementPoint::GetCoordinateEntitiesNotes() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}
UTF8StringArray& MeasurementPoint::GetCoordinateEntitiesNotes() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}

EYkrMDMarkupDisplayType MeasurementPoint::GetDisplayType() const { return d->DisplayType; }
void MeasurementPoint::SetDisplayType(EYkrMDMarkupDisplayType displayType) { d->DisplayType = displayType; }

const MD::TextProperties& MeasurementPoint::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& MeasurementPoint::GetTextProperties() {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
void MeasurementPoint::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
