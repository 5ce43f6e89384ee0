#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>

namespace Ykr::Markup {

/// A line weld, described for the arrow side and for the other side of the joint. It is built on the handle of a
/// Mkp::Markup. Setters change only the local copy, and Commit() does nothing.
class YKR_API LineWelding final : public AbstractEntity {
    YKR_ENTITY(LineWelding)

public:
    EYkrMDLineWeldingType GetArrowSideType() const;
    void SetArrowSideType(EYkrMDLineWeldingType type);

    EYkrMDLineWeldingSupplSymbolType GetArrowSideSupplType() const;
    void SetArrowSideSupplType(EYkrMDLineWeldingSupplSymbolType supplType);

    UTF8String GetArrowSideValue() const;
    void SetArrowSideValue(const UTF8String& value);

    UTF8String GetArrowSideLongitudinalValue() const;
    void SetArrowSideLongitudinalValue(const UTF8String& longitudinalValue);

    UTF8String GetArrowSideStaggeredValue() const;
    void SetArrowSideStaggeredValue(const UTF8String& staggeredValue);

    EYkrMDLineWeldingFinishSymbol GetArrowSideFinishSymbol() const;
    void SetArrowSideFinishSymbol(EYkrMDLineWeldingFinishSymbol finishSymbol);

    UTF8String GetArrowSideAngle() const;
    void SetArrowSideAngle(const UTF8String& angle);

    UTF8String GetArrowSideNumRootDepth() const;
    void SetArrowSideNumRootDepth(const UTF8String& numRootDepth);

    UTF8String GetArrowSideSize() const;
    void SetArrowSideSize(const UTF8String& size);

    UTF8String GetArrowSidePitch() const;
    void SetArrowSidePitch(const UTF8String& pitch);

    EYkrMDLineWeldingType GetOtherSideType() const;
    void SetOtherSideType(EYkrMDLineWeldingType type);

    EYkrMDLineWeldingSupplSymbolType GetOtherSideSupplType() const;
    void SetOtherSideSupplType(EYkrMDLineWeldingSupplSymbolType supplType);

    UTF8String GetOtherSideValue() const;
    void SetOtherSideValue(const UTF8String& value);

    UTF8String GetOtherSideLongitudinalValue() const;
    void SetOtherSideLongitudinalValue(const UTF8String& longitudinalValue);

    UTF8String GetOtherSideStaggeredValue() const;
    void SetOtherSideStaggeredValue(const UTF8String& staggeredValue);

    EYkrMDLineWeldingFinishSymbol GetOtherSideFinishSymbol() const;
    void SetOtherSideFinishSymbol(EYkrMDLineWeldingFinishSymbol finishSymbol);

    UTF8String GetOtherSideAngle() const;
    void SetOtherSideAngle(const UTF8String& angle);

    UTF8String GetOtherSideNumRootDepth() const;
    void SetOtherSideNumRootDepth(const UTF8String& numRootDepth);

    UTF8String GetOtherSideSize() const;
    void SetOtherSideSize(const UTF8String& size);

    UTF8String GetOtherSidePitch() const;
    void SetOtherSidePitch(const UTF8String& pitch);

    UTF8String GetStandard() const;
    void SetStandard(const UTF8String& standard);

    const UTF8StringArray& GetProcess() const;
    UTF8StringArray& GetProcess();

    const UTF8StringArray& GetCoordinateEntitiesNotes() const;
    UTF8StringArray& GetCoordinateEntitiesNotes();

    const UTF8StringArray& GetProcessNotes() const;
    UTF8StringArray& GetProcessNotes();

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
