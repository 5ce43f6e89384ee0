#include <Ykr/PDF/Widget.h>

#include <Ykr/PDF/Field.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(Widget)

YkrPDFEWidgetType Widget::GetType() const {
    YkrPDFEWidgetType type{-1};
    Call(YkrPDFWidgetGetType, GetId(), &type);
    return type;
}

RectD Widget::GetPosition() const {
    RectD position;
    Call(YkrPDFWidgetGetPosition, GetId(), DataOf(position));
    return position;
}

UTF8String Widget::GetName() const {
    char* name = nullptr; // It stays the SDK's.
    return Call(YkrPDFWidgetGetName, GetId(), &name) == YkrStatusSuccess ? name : nullptr;
}

YkrStatus Widget::SetTargetBehaviour(const Widget& widget, YkrPDFEWidgetTargetBehaviour behaviour) {
    return Call(YkrPDFWidgetSetTargetBehaviour, nullptr, widget.GetId(), behaviour);
}

YkrStatus Widget::SetTargetBehaviour(const Widget& first, const Widget& second,
                                     YkrPDFEWidgetTargetBehaviour behaviour) {
    return Call(YkrPDFWidgetSetTargetBehaviour, first.GetId(), second.GetId(), behaviour);
}

Field Widget::ToField() const { return SharingCellOf<Field>(*this); }

} // namespace Ykr::PDF
