#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RectD.h>
#include <Ykr/Sdk/PDFWidgets.h>

namespace Ykr::PDF {

/// A widget of any kind. It has no structure: every query asks the SDK.
class YKR_API Widget final : public AbstractEntity {
    YKR_ENTITY(Widget)

public:
    /// -1 if the SDK gives no answer.
    YkrPDFEWidgetType GetType() const;
    RectD GetPosition() const;
    /// The null string if the SDK fails.
    UTF8String GetName() const;

    static YkrStatus SetTargetBehaviour(const Widget& widget, YkrPDFEWidgetTargetBehaviour behaviour);
    static YkrStatus SetTargetBehaviour(const Widget& first, const Widget& second,
                                        YkrPDFEWidgetTargetBehaviour behaviour);

    /// Shares this widget's handle, and is fetched at once.
    Field ToField() const;
};

} // namespace Ykr::PDF
