#include <Ykr/Markup/Fastener.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Fastener)

double Fastener::GetDiameter1() const { return d->Diameter1; }
void Fastener::SetDiameter1(double diameter1) { d->Diameter1 = diameter1; }

double Fastener::GetDepth1() const { return d->Depth1; }
void Fastener::SetDepth1(double depth1) { d->Depth1 = depth1; }

double Fastener::GetDiameter2() const { return d->Diameter2; }
void Fastener::SetDiameter2(double diameter2) { d->Diameter2 = diameter2; }

double Fastener::GetDepth2() const { return d->Depth2; }
void Fastener::SetDepth2(double depth2) { d->Depth2 = depth2; }

double Fastener::GetDiameter3() const { return d->Diameter3; }
void Fastener::SetDiameter3(double diameter3) { d->Diameter3 = diameter3; }

double Fastener::GetDepth3() const { return d->Depth3; }
void Fastener::SetDepth3(double depth3) { d->Depth3 = depth3; }

double Fastener::GetDiameter4() const { return d->Diameter4; }
void Fastener::SetDiameter4(double diameter4) { d->Diameter4 = diameter4; }

double Fastener::GetDepth4() const { return d->Depth4; }
void Fastener::SetDepth4(double depth4) { d->Depth4 = depth4; }

UTF8String Fastener::GetType() const { return d->Type; }
void Fastener::SetType(const UTF8String& type) { StoreText(d, d->Type, type); }

UTF8String Fastener::GetTypeId() const { return d->TypeId; }
void Fastener::SetTypeId(const UTF8String& typeId) { StoreText(d, d->TypeId, typeId); }

UTF8String Fastener::GetSubtypeId() const { return d->SubtypeId; }
void Fastener::SetSubtypeId(const UTF8String& subtypeId) { StoreText(d, d->SubtypeId, subtypeId); }

const UTF8StringArray& Fastener::GetNoteTextsNotes() const {
    return CachedArray<UTF8StringArray>(d, d->NoteTextsNotes);
}
UTF8StringArray& Fastener::GetNoteTextsNotes() { return CachedArray<UTF8StringArray>(d, d->NoteTextsNotes); }

unsigned short Fastener::GetDecimalPlaces() const { return d->DecimalPlaces; }
void Fastener::SetDecimalPlaces(unsigned short decimalPlaces) { d->DecimalPlaces = decimalPlaces; }

const Vector3d& Fastener::GetAxisVector() const { return CachedRecord<Vector3d>(d, d->AxisVector); }
Vector3d& Fastener::GetAxisVector() { return CachedRecord<Vector3d>(d, d->AxisVector); }
void Fastener::SetAxisVector(const Vector3d& axisVector) { StoreRecord(d, d->AxisVector, axisVector); }

const Vector3d& Fastener::GetIndexVector() const { return CachedRecord<Vector3d>(d, d->IndexVector); }
Vector3d& Fastener::GetIndexVector() { return CachedRecord<Vector3d>(d, d->IndexVector); }
void Fastener::SetIndexVector(const Vector3d& indexVector) { StoreRecord(d, d->IndexVector, indexVector); }

const Vector3d& Fastener::GetOptionalVector() const { return CachedRecord<Vector3d>(d, d->OptionalVector); }
Vector3d& Fastener::GetOptionalVector() { return CachedRecord<Vector3d>(d, d->OptionalVector); }
void Fastener::SetOptionalVector(const Vector3d& optionalVector) { StoreRecord(d, d->OptionalVector, optionalVector); }

const UTF8StringArray& Fastener::GetCoordinateEntitiesNotes() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}
UTF8StringArray& Fastener::GetCoordinateEntitiesNotes() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}

UTF8String Fastener::GetStandard() const { return d->Standard; }
void Fastener::SetStandard(const UTF8String& standard) { StoreText(d, d->Standard, standard); }

const MD::TextProperties& Fastener::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Fastener::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Fastener::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
