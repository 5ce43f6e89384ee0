#include <Ykr/Markup/Locator.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Locator)

EYkrLocatorSymbol Locator::GetSymbol() const { return d->Symbol; }
void Locator::SetSymbol(EYkrLocatorSymbol symbol) { d->Symbol = symbol; }

EYkrLocatorType Locator::GetType() const { return d->Type; }
void Locator::SetType(EYkrLocatorType type) { d->Type = type; }

EYkrLocatorSubType Locator::GetSubType() const { return d->SubType; }
void Locator::SetSubType(EYkrLocatorSubType subType) { d->SubType = subType; }

EYkrLocatorCoordinatePlane Locator::GetCoordinatePlane() const { return d->CoordinatePlane; }
void Locator::SetCoordinatePlane(EYkrLocatorCoordinatePlane coordinatePlane) { d->CoordinatePlane = coordinatePlane; }

EYkrLocatorChangeLevel Locator::GetChangeLevel() const { return d->ChangeLevel; }
void Locator::SetChangeLevel(EYkrLocatorChangeLevel changeLevel) { d->ChangeLevel = changeLevel; }

unsigned int Locator::GetDecimalPlaces() const { return d->DecimalPlaces; }
void Locator::SetDecimalPlaces(unsigned int decimalPlaces) { d->DecimalPlaces = decimalPlaces; }

UTF8String Locator::GetNoteFont() const { return d->NoteFont; }
void Locator::SetNoteFont(const UTF8String& noteFont) { StoreText(d, d->NoteFont, noteFont); }

UTF8String Locator::GetNote() const { return d->Note; }
void Locator::SetNote(const UTF8String& note) { StoreText(d, d->Note, note); }

UTF8String Locator::GetPartNumberFont() const { return d->PartNumberFont; }
void Locator::SetPartNumberFont(const UTF8String& partNumberFont) { StoreText(d, d->PartNumberFont, partNumberFont); }

UTF8String Locator::GetPartNumber() const { return d->PartNumber; }
void Locator::SetPartNumber(const UTF8String& partNumber) { StoreText(d, d->PartNumber, partNumber); }

const UTF8StringArray& Locator::GetCoordinateEntitiesNotesFont() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotesFont);
}
UTF8StringArray& Locator::GetCoordinateEntitiesNotesFont() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotesFont);
}

const UTF8StringArray& Locator::GetCoordinateEntitiesNotes() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}
UTF8StringArray& Locator::GetCoordinateEntitiesNotes() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}

const Vector3d& Locator::GetHotSpot() const { return CachedRecord<Vector3d>(d, d->HotSpot); }
Vector3d& Locator::GetHotSpot() { return CachedRecord<Vector3d>(d, d->HotSpot); }
void Locator::SetHotSpot(const Vector3d& hotSpot) { StoreRecord(d, d->HotSpot, hotSpot); }

const Vector3d& Locator::GetPunchDirection() const { return CachedRecord<Vector3d>(d, d->PunchDirection); }
Vector3d& Locator::GetPunchDirection() { return CachedRecord<Vector3d>(d, d->PunchDirection); }
void Locator::SetPunchDirection(const Vector3d& punchDirection) { StoreRecord(d, d->PunchDirection, punchDirection); }

const Vector3d& Locator::GetPinDirection() const { return CachedRecord<Vector3d>(d, d->PinDirection); }
Vector3d& Locator::GetPinDirection() { return CachedRecord<Vector3d>(d, d->PinDirection); }
void Locator::SetPinDirection(const Vector3d& pinDirection) { StoreRecord(d, d->PinDirection, pinDirection); }

const Vector3d& Locator::GetNormalDirection() const { return CachedRecord<Vector3d>(d, d->NormalDirection); }
Vector3d& Locator::GetNormalDirection() { return CachedRecord<Vector3d>(d, d->NormalDirection); }
void Locator::SetNormalDirection(const Vector3d& normalDirection) {
    StoreRecord(d, d->NormalDirection, normalDirection);
}

unsigned int Locator::GetUnit() const { return d->Unit; }
void Locator::SetUnit(unsigned int unit) { d->Unit = unit; }

double Locator::GetAccuracy() const { return d->Accuracy; }
void Locator::SetAccuracy(double accuracy) { d->Accuracy = accuracy; }

unsigned short Locator::GetSubscripts() const { return d->Subscripts; }
void Locator::SetSubscripts(unsigned short subscripts) { d->Subscripts = subscripts; }

const MD::TextProperties& Locator::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Locator::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Locator::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
