// The members of Page that place and find widgets.

#include <Ykr/PDF/Button.h>
#include <Ykr/PDF/CheckBox.h>
#include <Ykr/PDF/DigitalSignature.h>
#include <Ykr/PDF/DropDownList.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/PDF/Layer.h>
#include <Ykr/PDF/ListBox.h>
#include <Ykr/PDF/Page.h>
#include <Ykr/PDF/RadioButton.h>
#include <Ykr/PDF/ScrollTable.h>
#include <Ykr/PDF/Table.h>
#include <Ykr/PDF/TextField.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YkrStatus Page::InsertButton(const Button& button, const Rect& position) {
    return Call(YkrPDFPageInsertButton, GetId(), button.GetId(), DataOf(position));
}

YkrStatus Page::InsertCheckBox(const CheckBox& checkBox, const Rect& position) {
    return Call(YkrPDFPageInsertCheckBox, GetId(), checkBox.GetId(), DataOf(position));
}

YkrStatus Page::InsertRadioButton(const RadioButton& radioButton, const Rect& position) {
    return Call(YkrPDFPageInsertRadioButton, GetId(), radioButton.GetId(), DataOf(position));
}

YkrStatus Page::InsertListBox(const ListBox& listBox, const Rect& position) {
    return Call(YkrPDFPageInsertListBox, GetId(), listBox.GetId(), DataOf(position));
}

YkrStatus Page::InsertDropDownList(const DropDownList& dropDownList, const Rect& position) {
    return Call(YkrPDFPageInsertDropDownList, GetId(), dropDownList.GetId(), DataOf(position));
}

YkrStatus Page::InsertTextField(const TextField& textField, const Rect& position) {
    return Call(YkrPDFPageInsertTextField, GetId(), textField.GetId(), DataOf(position));
}

YkrStatus Page::InsertDigitalSignature(const DigitalSignature& digitalSignature, const Rect& position) {
    return Call(YkrPDFPageInsertDigitalSignature, GetId(), digitalSignature.GetId(), DataOf(position));
}

YkrStatus Page::InsertScrollTable(const ScrollTable& table, int x, int y) {
    return Call(YkrPDFPageInsertScrollTable, GetId(), table.GetId(), x, y);
}

YkrStatus Page::InsertScrollTableInLayer(const ScrollTable& table, int x, int y, const Layer& layer) {
    return Call(YkrPDFPageInsertScrollTableAndSetLayer, GetId(), table.GetId(), x, y, layer.GetId());
}

YkrStatus Page::InsertButtonInTable(const Table& table, const Button& button, int row, int column) {
    return Call(YkrPDFPageInsertButtonInTable, GetId(), table.GetId(), button.GetId(), row, column);
}

YkrStatus Page::InsertTextFieldInTable(const Table& table, const TextField& textField, int row, int column) {
    return Call(YkrPDFPageInsertTextFieldInTable, GetId(), table.GetId(), textField.GetId(), row, column);
}

YkrStatus Page::GetField(const UTF8String& name, Field& field) const {
    return FetchOnSuccess(field, Call(YkrPDFPageGetField, GetId(), name.c_str(), CellOf(field)));
}

YkrStatus Page::GetFields(FieldArray& fields) const {
    std::int32_t count = 0;
    YkrHandle* handles = nullptr; // The list stays the SDK's.
    const YkrStatus status = Call(YkrPDFPageGetFields, GetId(), &count, &handles);
    if (status == YkrStatusSuccess)
        CopyElements(fields, handles, count);
    return status;
}

} // namespace Ykr::PDF
