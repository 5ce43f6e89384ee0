#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/PKMapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options for translating representation items into Parasolid parts and for healing such parts, with the two
/// operations. The mapper stays with its object: it is not copied, and an assignment leaves it alone.
class YKR_API ParamsTranslateToPkParts final {
    YKR_VALUE(ParamsTranslateToPkParts)

public:
    YkrETranslateToPkPartsHealing GetHealing() const;
    void SetHealing(YkrETranslateToPkPartsHealing value);

    YkrETranslateToPkPartsAccurate GetComputeAccurateEdges() const;
    void SetComputeAccurateEdges(YkrETranslateToPkPartsAccurate value);

    signed char GetDisjoinIfFaceFaceError() const;
    void SetDisjoinIfFaceFaceError(signed char enabled);

    signed char GetSew() const;
    void SetSew(signed char enabled);

    double GetSewingTolerance() const;
    void SetSewingTolerance(double value);

    YkrETranslateToPkPartsSimplifyGeometry GetSimplifyGeometry() const;
    void SetSimplifyGeometry(YkrETranslateToPkPartsSimplifyGeometry value);

    YkrETranslateToPkPartsMergeEntities GetMergeEntities() const;
    void SetMergeEntities(YkrETranslateToPkPartsMergeEntities value);

    UTF8String GetPSBodyShopPath() const;
    void SetPSBodyShopPath(const UTF8String& text);

    bool HasMapper() const;
    Misc::PKMapper GetMapper() const;
    /// Setting a null mapper gives the SDK an empty cell, which a translation can fill.
    void SetMapper(const Misc::PKMapper& mapper);
    void UnsetMapper();

    signed char GetUseColour2Attribute() const;
    void SetUseColour2Attribute(signed char enabled);

    signed char GetUseUNameAttribute() const;
    void SetUseUNameAttribute(signed char enabled);

    signed char GetUseLayerAttribute() const;
    void SetUseLayerAttribute(signed char enabled);

    /// Kept in a spare byte of the structure: the SDK may not read it.
    signed char GetUseUTF8ForNameAttribute() const;
    void SetUseUTF8ForNameAttribute(signed char enabled);

    unsigned int GetNbProc() const;
    void SetNbProc(unsigned int value);

    signed char GetExportNormalsWithTessellation() const;
    void SetExportNormalsWithTessellation(signed char enabled);

    /// Replaces `parts` by the tags of the new parts; a failure leaves in it what the SDK wrote, and `parts` as it was
    /// if the SDK wrote nothing. `value` goes to the SDK as it is.
    YkrStatus Translate(const Ri::RepresentationItem& item, double value, LongArray& parts);

    /// `parts` holds the tags of the parts to heal, and afterwards those that the SDK left there.
    YkrStatus HealPkParts(LongArray& parts) const;
};

} // namespace Ykr::RW
