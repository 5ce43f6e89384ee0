#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/MD/Tolerance.h>

namespace Ykr::Markup {

/// A geometric tolerance: the tolerances that it shows and the texts around them. It is built on the handle of a
/// Mkp::Markup. Setters change only the local copy, and Commit() does nothing.
class YKR_API GDT final : public AbstractEntity {
    YKR_ENTITY(GDT)

public:
    UTF8String GetAboveText() const;
    void SetAboveText(const UTF8String& aboveText);

    UTF8String GetBelowText() const;
    void SetBelowText(const UTF8String& belowText);

    UTF8String GetBeforeText() const;
    void SetBeforeText(const UTF8String& beforeText);

    UTF8String GetAfterText() const;
    void SetAfterText(const UTF8String& afterText);

    const MD::ToleranceArray& GetMarkupTolerances() const;
    MD::ToleranceArray& GetMarkupTolerances();
    void SetMarkupTolerances(const MD::ToleranceArray& markupTolerances);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
