#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Markup {

/// A locator with its notes and directions. It is built on the handle of a Mkp::Markup. Setters change only the local
/// copy, and Commit() does nothing.
class YKR_API Locator final : public AbstractEntity {
    YKR_ENTITY(Locator)
    YKR_MOVE_ONLY(Locator)

public:
    EYkrLocatorSymbol GetSymbol() const;
    void SetSymbol(EYkrLocatorSymbol symbol);

    EYkrLocatorType GetType() const;
    void SetType(EYkrLocatorType type);

    EYkrLocatorSubType GetSubType() const;
    void SetSubType(EYkrLocatorSubType subType);

    EYkrLocatorCoordinatePlane GetCoordinatePlane() const;
    void SetCoordinatePlane(EYkrLocatorCoordinatePlane coordinatePlane);

    EYkrLocatorChangeLevel GetChangeLevel() const;
    void SetChangeLevel(EYkrLocatorChangeLevel changeLevel);

    unsigned int GetDecimalPlaces() const;
    void SetDecimalPlaces(unsigned int decimalPlaces);

    UTF8String GetNoteFont() const;
    void SetNoteFont(const UTF8String& noteFont);

    UTF8String GetNote() const;
    void SetNote(const UTF8String& note);

    UTF8String GetPartNumberFont() const;
    void SetPartNumberFont(const UTF8String& partNumberFont);

    UTF8String GetPartNumber() const;
    void SetPartNumber(const UTF8String& partNumber);

    /// One font for each note: resizing either array resizes the other.
    const UTF8StringArray& GetCoordinateEntitiesNotesFont() const;
    UTF8StringArray& GetCoordinateEntitiesNotesFont();

    const UTF8StringArray& GetCoordinateEntitiesNotes() const;
    UTF8StringArray& GetCoordinateEntitiesNotes();

    const Vector3d& GetHotSpot() const;
    Vector3d& GetHotSpot();
    void SetHotSpot(const Vector3d& hotSpot);

    const Vector3d& GetPunchDirection() const;
    Vector3d& GetPunchDirection();
    void SetPunchDirection(const Vector3d& punchDirection);

    const Vector3d& GetPinDirection() const;
    Vector3d& GetPinDirection();
    void SetPinDirection(const Vector3d& pinDirection);

    const Vector3d& GetNormalDirection() const;
    Vector3d& GetNormalDirection();
    void SetNormalDirection(const Vector3d& normalDirection);

    unsigned int GetUnit() const;
    void SetUnit(unsigned int unit);

    double GetAccuracy() const;
    void SetAccuracy(double accuracy);

    unsigned short GetSubscripts() const;
    void SetSubscripts(unsigned short subscripts);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
