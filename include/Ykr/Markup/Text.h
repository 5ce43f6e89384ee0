#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextPosition.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>

namespace Ykr::Markup {

/// A note of plain text lines. It is built on the handle of a Mkp::Markup. Setters change only the local copy, and
/// Commit() does nothing.
class YKR_API Text final : public AbstractEntity {
    YKR_ENTITY(Text)

public:
    const UTF8StringArray& GetLines() const;
    UTF8StringArray& GetLines();

    const UTF8StringArray& GetFileLinks() const;
    UTF8StringArray& GetFileLinks();

    double GetWrappingWidth() const;
    void SetWrappingWidth(double wrappingWidth);

    EYkrMarkupFrameType GetFrameType() const;
    void SetFrameType(EYkrMarkupFrameType frameType);

    EYkrLeaderAlignementType GetLeaderAlignementType() const;
    void SetLeaderAlignementType(EYkrLeaderAlignementType leaderAlignementType);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);

    const MD::TextPosition& GetTextPosition() const;
    MD::TextPosition& GetTextPosition();
    void SetTextPosition(const MD::TextPosition& textPosition);
};

} // namespace Ykr::Markup
