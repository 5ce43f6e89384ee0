#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::FCF {

/// A reference to a datum. GetNext() walks a chain that ends in a wrapper without a handle. Setters change only this
/// object; Commit() does nothing.
class YKR_API RowDatum final : public AbstractEntity {
    YKR_ENTITY(RowDatum)

public:
    UTF8String GetDatum() const;
    void SetDatum(const UTF8String& datum);

    EYkrMDGDTModifierType GetModifier() const;
    void SetModifier(EYkrMDGDTModifierType modifier);

    const RowDatum& GetNext() const;
    RowDatum& GetNext();
    void SetNext(const RowDatum& next);

    const Misc::Markup::LinkedItem& GetLinkedItem() const;
    Misc::Markup::LinkedItem& GetLinkedItem();
    void SetLinkedItem(const Misc::Markup::LinkedItem& linkedItem);
};

} // namespace Ykr::MD::FCF
