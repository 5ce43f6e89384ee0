#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What a Creo or Pro/ENGINEER file says of a product occurrence. The wrapper holds the occurrence's own handle, in a
/// registry of this class; Commit() does nothing, so the setters change only this copy. It cannot be copied.
class YKR_API ProductOccurrenceDataProe final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceDataProe)
    YKR_MOVE_ONLY(ProductOccurrenceDataProe)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceDataProe Create(const ProductOccurrence& occurrence);

    double GetAccuracy() const;
    void SetAccuracy(double accuracy);

    UTF8String GetPartName() const;
    void SetPartName(const UTF8String& name);

    int GetProEMemberType() const;
    void SetProEMemberType(int type);

    int GetProEMemberId() const;
    void SetProEMemberId(int identifier);

    YkrBool GetXprOrXas() const;
    void SetXprOrXas(signed char xprOrXas);

    YkrBool GetHasFamilyTable() const;
    void SetHasFamilyTable(signed char hasTable);

    YkrBool GetHasBooleanOperation() const;
    void SetHasBooleanOperation(signed char hasOperation);

    YkrBool GetHasFlexibleComponent() const;
    void SetHasFlexibleComponent(signed char hasComponent);

    /// @name The exploded state
    /// @{
    bool HasDefaultExplodePosition() const;
    /// @throws Error with -105 if there is none.
    const Misc::CartesianTransformation& GetDefaultExplodePosition() const;

    const ProductOccurrenceArray& GetExplodedProducts() const;
    ProductOccurrenceArray& GetExplodedProducts();
    void SetExplodedProducts(const ProductOccurrenceArray& products);
    /// @}
};

} // namespace Ykr::Asm
