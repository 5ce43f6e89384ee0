/*
 * Declares the wrapper through which a caller reads and edits the data of one spot weld: its kind,
 * thickness, diameter, identifiers, process, three direction vectors and text settings. Scalars
 * and texts go through getter and setter pairs, while the vectors, the notes and the text
 * properties can also be edited in place through references from the non-const getters.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Markup {

/// A spot weld with its identifiers and directions. It is built on the handle of a Mkp::Markup. Setters change only the
/// local copy, and Commit() does nothing.
class YKR_API SpotWelding final : public AbstractEntity {
    YKR_ENTITY(SpotWelding)

public:
    EYkrMDSpotWeldType GetType() const;
    void SetType(EYkrMDSpotWeldType type);

    EYkrMDSpotWeldThickness GetThickness() const;
    void SetThickness(EYkrMDSpotWeldThickness thickness);

    YkrBool GetIsCritical() const;
    void SetIsCritical(signed char isCritical);

    double GetDiameter() const;
    void SetDiameter(double diameter);

    // Returned by value, so editing the result leaves the weld as it was; pass the new text to
    // SetJointId().
    UTF8String GetJointId() const;
    void SetJointId(const UTF8String& jointId);

    UTF8String GetGroupId() const;
    void SetGroupId(const UTF8String& groupId);

    UTF8String GetProcess() const;
    void SetProcess(const UTF8String& process);

    // The notes have no setter: change them through the reference from the non-const overload.
    const UTF8StringArray& GetCoordinateEntitiesNotes() const;
    UTF8StringArray& GetCoordinateEntitiesNotes();

    const Vector3d& GetApproachVector() const;
    Vector3d& GetApproachVector();
    void SetApproachVector(const Vector3d& approachVector);

    const Vector3d& GetClampingVector() const;
    Vector3d& GetClampingVector();
    void SetClampingVector(const Vector3d& clampingVector);

    const Vector3d& GetNormalVector() const;
    Vector3d& GetNormalVector();
    void SetNormalVector(const Vector3d& normalVector);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
