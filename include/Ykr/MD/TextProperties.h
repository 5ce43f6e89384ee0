#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD {

/// The font, the metrics and the justification that a text is drawn with. Setters change only this object; Commit()
/// does nothing.
class YKR_API TextProperties final : public AbstractEntity {
    YKR_ENTITY(TextProperties)

public:
    UTF8String GetFont() const;
    void SetFont(const UTF8String& font);

    double GetAngle() const;
    void SetAngle(double angle);

    YkrBool GetSlant() const;
    void SetSlant(signed char slant);

    unsigned short GetThickness() const;
    void SetThickness(unsigned short thickness);

    unsigned short GetSize() const;
    void SetSize(unsigned short size);

    unsigned short GetLineStyle() const;
    void SetLineStyle(unsigned short lineStyle);

    double GetChar_Height() const;
    void SetChar_Height(double charHeight);

    double GetChar_Spacing() const;
    void SetChar_Spacing(double charSpacing);

    double GetChar_Width() const;
    void SetChar_Width(double charWidth);

    unsigned short GetCharFixedRatioMode() const;
    void SetCharFixedRatioMode(unsigned short charFixedRatioMode);

    EYkrMDTextPropertiesScore GetGlobalTextScoring() const;
    void SetGlobalTextScoring(EYkrMDTextPropertiesScore globalTextScoring);

    EYkrMDTextPropertiesFormat GetFormat() const;
    void SetFormat(EYkrMDTextPropertiesFormat format);

    EYkrMDTextPropertiesJustification GetJustification() const;
    void SetJustification(EYkrMDTextPropertiesJustification justification);
};

} // namespace Ykr::MD
