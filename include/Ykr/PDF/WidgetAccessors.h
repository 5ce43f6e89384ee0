/*
 * Gives a widget class its shared accessors by inheritance: TextField derives from
 * WidgetAccessors<TextField>, so Kind is the deriving class itself. The template declares no data
 * members of its own, and its methods are declared without bodies. A new Kind therefore also needs
 * these members defined or instantiated for it, or the program will not link. Values set here
 * belong in place before Commit().
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/Sdk/PDFWidgets.h>

namespace Ykr::PDF {

/// The accessors of the fields that every kind of widget has. Changes made after Commit() stay local.
template <class Kind> class YKR_API WidgetAccessors {
public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    UTF8String GetTooltip() const;
    void SetTooltip(const UTF8String& tooltip);

    YkrPDFEFormField GetFormField() const;
    void SetFormField(YkrPDFEFormField formField);

    YkrPDFETextOrientation GetTextOrientation() const;
    void SetTextOrientation(YkrPDFETextOrientation textOrientation);

    signed char GetIsReadOnly() const;
    void SetIsReadOnly(signed char isReadOnly);

    signed char GetIsRequired() const;
    void SetIsRequired(signed char isRequired);

    signed char GetIsLocked() const;
    void SetIsLocked(signed char isLocked);

    // The flag has a setter of its own, apart from those of the colour, thickness and line style.
    signed char GetHasBorder() const;
    void SetHasBorder(signed char hasBorder);

    const RgbColor& GetBorderColor() const;
    // Overload resolution picks this one on any non-const widget, even for a plain read; a const
    // reference to the widget selects the read-only one.
    RgbColor& GetBorderColor();
    void SetBorderColor(const RgbColor& color);

    YkrPDFEThicknessBorder GetThicknessBorder() const;
    void SetThicknessBorder(YkrPDFEThicknessBorder thicknessBorder);

    YkrPDFELineStyleBorder GetLineStyleBorder() const;
    void SetLineStyleBorder(YkrPDFELineStyleBorder lineStyleBorder);

    signed char GetHasFillColor() const;
    void SetHasFillColor(signed char hasFillColor);

    const RgbColor& GetFillColor() const;
    RgbColor& GetFillColor();
    void SetFillColor(const RgbColor& color);

    const RgbColor& GetTextColor() const;
    RgbColor& GetTextColor();
    void SetTextColor(const RgbColor& color);

    UTF8String GetFontName() const;
    void SetFontName(const UTF8String& fontName);

    int GetFontSize() const;
    void SetFontSize(int fontSize);
};

} // namespace Ykr::PDF
