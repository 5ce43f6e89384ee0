#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Markup {

/// A measurement point with its location and vectors. It is built on the handle of a Mkp::Markup. Setters change only
/// the local copy, and Commit() does nothing.
class YKR_API MeasurementPoint final : public AbstractEntity {
    YKR_ENTITY(MeasurementPoint)
    YKR_MOVE_ONLY(MeasurementPoint)

public:
    UTF8String GetLevel() const;
    void SetLevel(const UTF8String& level);

    const Vector3d& GetLocation() const;
    Vector3d& GetLocation();
    void SetLocation(const Vector3d& location);

    const Vector3d& GetMeasurementVector() const;
    Vector3d& GetMeasurementVector();
    void SetMeasurementVector(const Vector3d& measurementVector);

    const Vector3d& GetCoordinationVector() const;
    Vector3d& GetCoordinationVector();
    void SetCoordinationVector(const Vector3d& coordinationVector);

    const Vector3d& GetNormalVector() const;
    Vector3d& GetNormalVector();
    void SetNormalVector(const Vector3d& normalVector);

    /// One font for each note: resizing either array resizes the other.
    const UTF8StringArray& GetCoordinateEntitiesNotesFont() const;
    UTF8StringArray& GetCoordinateEntitiesNotesFont();

    const UTF8StringArray& GetCoordinateEntitiesNotes() const;
    UTF8StringArray& GetCoordinateEntitiesNotes();

    EYkrMDMarkupDisplayType GetDisplayType() const;
    void SetDisplayType(EYkrMDMarkupDisplayType displayType);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
