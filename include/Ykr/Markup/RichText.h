#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextPosition.h>
#include <Ykr/Sdk/Markup.h>

namespace Ykr::Markup {

/// A note of formatted text, which Mkp::RTFFields can split. It is built on the handle of a Mkp::Markup. Setters change
/// only the local copy, and Commit() does nothing.
class YKR_API RichText final : public AbstractEntity {
    YKR_ENTITY(RichText)

public:
    /// The characters have no terminator: read no more than size() of them.
    const CharArray& GetRichText() const;
    CharArray& GetRichText();

    const UTF8StringArray& GetFileLinks() const;
    UTF8StringArray& GetFileLinks();

    double GetWrappingWidth() const;
    void SetWrappingWidth(double wrappingWidth);

    EYkrMarkupFrameType GetFrameType() const;
    void SetFrameType(EYkrMarkupFrameType frameType);

    EYkrLeaderAlignementType GetLeaderAlignementType() const;
    void SetLeaderAlignementType(EYkrLeaderAlignementType leaderAlignementType);

    const MD::TextPosition& GetTextPosition() const;
    MD::TextPosition& GetTextPosition();
    void SetTextPosition(const MD::TextPosition& textPosition);
};

} // namespace Ykr::Markup
