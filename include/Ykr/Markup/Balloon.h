#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextPosition.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>

namespace Ykr::Markup {

/// A balloon with an upper and a lower text. It is built on the handle of a Mkp::Markup. Setters change only the local
/// copy, and Commit() does nothing.
class YKR_API Balloon final : public AbstractEntity {
    YKR_ENTITY(Balloon)

public:
    UTF8String GetUpText() const;
    void SetUpText(const UTF8String& upText);

    UTF8String GetDownText() const;
    void SetDownText(const UTF8String& downText);

    EYkrMDBalloonShape GetBalloonShape() const;
    void SetBalloonShape(EYkrMDBalloonShape balloonShape);

    double GetBallownSize() const;
    void SetBallownSize(double ballownSize);

    const MD::TextPosition& GetTextPosition() const;
    MD::TextPosition& GetTextPosition();
    void SetTextPosition(const MD::TextPosition& textPosition);

    const UTF8StringArray& GetFileLinks() const;
    UTF8StringArray& GetFileLinks();

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
