#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Dim/ExtentionLine.h>
#include <Ykr/MD/Dim/Line.h>
#include <Ykr/MD/Dim/Value.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Markup {

/// A dimension with its values, symbols and lines. It is built on the handle of a Mkp::Markup. Setters change only the
/// local copy, and Commit() does nothing.
class YKR_API Dimension final : public AbstractEntity {
    YKR_ENTITY(Dimension)

public:
    EYkrMDDimensionType GetType() const;
    void SetType(EYkrMDDimensionType type);

    const MD::Dim::Value& GetMainValue() const;
    MD::Dim::Value& GetMainValue();
    void SetMainValue(const MD::Dim::Value& mainValue);

    /// Has no handle if the dimension has no dual value.
    const MD::Dim::Value& GetDualValue() const;
    MD::Dim::Value& GetDualValue();
    void SetDualValue(const MD::Dim::Value& dualValue);

    EYkrMDDimensionDualDisplay GetDualDisplay() const;
    void SetDualDisplay(EYkrMDDimensionDualDisplay dualDisplay);

    double GetValue() const;
    void SetValue(double value);

    EYkrMDDimensionSymbolType GetSymbol() const;
    void SetSymbol(EYkrMDDimensionSymbolType symbol);

    EYkrMDDimensionSymbolType GetAdditionnalSymbol() const;
    void SetAdditionnalSymbol(EYkrMDDimensionSymbolType additionnalSymbol);

    UTF8String GetSuffixe() const;
    void SetSuffixe(const UTF8String& suffixe);

    UTF8String GetPrefixe() const;
    void SetPrefixe(const UTF8String& prefixe);

    const MD::Dim::ExtentionLine& GetExtentionLine() const;
    MD::Dim::ExtentionLine& GetExtentionLine();
    void SetExtentionLine(const MD::Dim::ExtentionLine& extentionLine);

    const MD::Dim::Line& GetLine() const;
    MD::Dim::Line& GetLine();
    void SetLine(const MD::Dim::Line& line);

    EYkrMDDimensionOrientation GetOrientation() const;
    void SetOrientation(EYkrMDDimensionOrientation orientation);

    const Vector3d& GetOffSet() const;
    Vector3d& GetOffSet();
    void SetOffSet(const Vector3d& offset);

    unsigned short GetPosition() const;
    void SetPosition(unsigned short position);

    EYkrMDDimensionScore GetDimScore() const;
    void SetDimScore(EYkrMDDimensionScore dimScore);

    unsigned short GetScore() const;
    void SetScore(unsigned short score);

    unsigned short GetScoreGroup() const;
    void SetScoreGroup(unsigned short scoreGroup);

    EYkrMDDimensionFrame GetDimFrame() const;
    void SetDimFrame(EYkrMDDimensionFrame dimFrame);

    unsigned short GetFrame() const;
    void SetFrame(unsigned short frame);

    unsigned short GetFrameGroup() const;
    void SetFrameGroup(unsigned short frameGroup);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);

    double GetChamferDimSecondValue() const;
    void SetChamferDimSecondValue(double chamferDimSecondValue);
};

} // namespace Ykr::Markup
