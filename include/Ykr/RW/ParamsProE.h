#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options for reading Creo files.
class YKR_API ParamsProE final {
    YKR_VALUE(ParamsProE)

public:
    UTF8String GetCodePageName() const;
    void SetCodePageName(const UTF8String& text);

    signed char GetDisplayTolerance() const;
    void SetDisplayTolerance(signed char enabled);

    signed char GetDisplaySubpartAnnotations() const;
    void SetDisplaySubpartAnnotations(signed char enabled);

    YkrProESessionColorType GetSessionColorType() const;
    void SetSessionColorType(YkrProESessionColorType value);

    YkrProEFamilyTables GetFamilyTables() const;
    void SetFamilyTables(YkrProEFamilyTables value);

    signed char GetBoolOpUseGenericIfNoTess() const;
    void SetBoolOpUseGenericIfNoTess(signed char enabled);

    signed char GetFlexCompUseGenericIfNoTess() const;
    void SetFlexCompUseGenericIfNoTess(signed char enabled);

    signed char GetHideSkeletons() const;
    void SetHideSkeletons(signed char enabled);

    signed char GetReadExplodeStateAsView() const;
    void SetReadExplodeStateAsView(signed char enabled);

    signed char GetDisplayVisibleDatum() const;
    void SetDisplayVisibleDatum(signed char enabled);

    YkrProEReadConstructEntities GetReadConstructEntities() const;
    void SetReadConstructEntities(YkrProEReadConstructEntities value);

    signed char GetComputeHomeView() const;
    void SetComputeHomeView(signed char enabled);

    signed char GetHandlePMIScreenLocation() const;
    void SetHandlePMIScreenLocation(signed char enabled);
};

} // namespace Ykr::RW
