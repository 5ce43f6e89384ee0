#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>

namespace Ykr::Markup {

/// A datum label with the texts around it. It is built on the handle of a Mkp::Markup. Setters change only the local
/// copy, and Commit() does nothing.
class YKR_API Datum final : public AbstractEntity {
    YKR_ENTITY(Datum)

public:
    UTF8String GetUpText() const;
    void SetUpText(const UTF8String& upText);

    UTF8String GetDownText() const;
    void SetDownText(const UTF8String& downText);

    YkrBool GetTarget() const;
    void SetTarget(signed char target);

    YkrBool GetDiameter() const;
    void SetDiameter(signed char diameter);

    YkrBool GetIndividual() const;
    void SetIndividual(signed char individual);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);

    UTF8String GetAboveText() const;
    void SetAboveText(const UTF8String& aboveText);

    UTF8String GetBelowText() const;
    void SetBelowText(const UTF8String& belowText);

    UTF8String GetBeforeText() const;
    void SetBeforeText(const UTF8String& beforeText);

    UTF8String GetAfterText() const;
    void SetAfterText(const UTF8String& afterText);
};

} // namespace Ykr::Markup
