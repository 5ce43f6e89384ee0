#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Markup {

/// A fastener with up to four pairs of a diameter and a depth. It is built on the handle of a Mkp::Markup. Setters
/// change only the local copy, and Commit() does nothing.
class YKR_API Fastener final : public AbstractEntity {
    YKR_ENTITY(Fastener)

public:
    double GetDiameter1() const;
    void SetDiameter1(double diameter1);

    double GetDepth1() const;
    void SetDepth1(double depth1);

    double GetDiameter2() const;
    void SetDiameter2(double diameter2);

    double GetDepth2() const;
    void SetDepth2(double depth2);

    double GetDiameter3() const;
    void SetDiameter3(double diameter3);

    double GetDepth3() const;
    void SetDepth3(double depth3);

    double GetDiameter4() const;
    void SetDiameter4(double diameter4);

    double GetDepth4() const;
    void SetDepth4(double depth4);

    UTF8String GetType() const;
    void SetType(const UTF8String& type);

    UTF8String GetTypeId() const;
    void SetTypeId(const UTF8String& typeId);

    UTF8String GetSubtypeId() const;
    void SetSubtypeId(const UTF8String& subtypeId);

    const UTF8StringArray& GetNoteTextsNotes() const;
    UTF8StringArray& GetNoteTextsNotes();

    unsigned short GetDecimalPlaces() const;
    void SetDecimalPlaces(unsigned short decimalPlaces);

    const Vector3d& GetAxisVector() const;
    Vector3d& GetAxisVector();
    void SetAxisVector(const Vector3d& axisVector);

    const Vector3d& GetIndexVector() const;
    Vector3d& GetIndexVector();
    void SetIndexVector(const Vector3d& indexVector);

    const Vector3d& GetOptionalVector() const;
    Vector3d& GetOptionalVector();
    void SetOptionalVector(const Vector3d& optionalVector);

    const UTF8StringArray& GetCoordinateEntitiesNotes() const;
    UTF8StringArray& GetCoordinateEntitiesNotes();

    UTF8String GetStandard() const;
    void SetStandard(const UTF8String& standard);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
