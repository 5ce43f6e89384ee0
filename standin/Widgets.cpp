// PDF forms: widgets, data tables and actions are stored, and a page knows the fields that were inserted on it and
// lists them with its content.

#include "Modules.h"
#include "Store.h"

namespace StandIn {
namespace {

struct PageFields {
    std::map<YkrHandle, std::vector<YkrHandle>> byPage;
};

std::vector<YkrHandle>& FieldsOfPage(YkrHandle page) { return SessionState<PageFields>().byPage[page]; }

/// @name The word with which the listing names each kind of widget
/// @{
const char* KindOf(const YkrPDFButtonData& /*widget*/) { return "button"; }
const char* KindOf(const YkrPDFCheckBoxData& /*widget*/) { return "check box"; }
const char* KindOf(const YkrPDFRadioButtonData& /*widget*/) { return "radio button"; }
const char* KindOf(const YkrPDFListBoxData& /*widget*/) { return "list box"; }
const char* KindOf(const YkrPDFDropDownListData& /*widget*/) { return "drop-down list"; }
const char* KindOf(const YkrPDFTextFieldData& /*widget*/) { return "text field"; }
const char* KindOf(const YkrPDFDigitalSignatureData& /*widget*/) { return "digital signature"; }
/// @}

template <class Data> YkrStatus InsertWidget(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position) {
    for (const YkrStatus status : {CheckEntity(page), CheckEntity(widget), CheckData(position)}) {
        if (status != YkrStatusSuccess)
            return status;
    }
    const Data* const data = Find<Data>(widget);
    if (!data)
        return kWrongType;

    YkrPDFFieldData field;
    std::string_view(data->Name ? data->Name : "").copy(field.Name, sizeof field.Name - 1);
    field.RectPosition = *position;
    Put(widget, field);
    FieldsOfPage(page).push_back(widget);
    ListOnPdfPage(page, KindOf(*data) + (" \"" + std::string(field.Name) + '"'));
    return YkrStatusSuccess;
}

YkrStatus GetPageField(YkrHandle page, const char* name, YkrHandle* found) {
    if (const YkrStatus status = CheckEntity(page); status != YkrStatusSuccess)
        return status;
    for (const YkrHandle field : FieldsOfPage(page)) {
        if (name && std::string_view(name) == Find<YkrPDFFieldData>(field)->Name) {
            *found = field;
            return YkrStatusSuccess;
        }
    }
    return YkrStatusError;
}

/// The list is lent, not handed out.
YkrStatus GetPageFields(YkrHandle page, std::int32_t* count, YkrHandle** fields) {
    if (const YkrStatus status = CheckEntity(page); status != YkrStatusSuccess)
        return status;
    *count = static_cast<std::int32_t>(FieldsOfPage(page).size());
    *fields = FieldsOfPage(page).data();
    return YkrStatusSuccess;
}

YkrStatus SetButtonLabel(YkrHandle button, const char* label) {
    if (const YkrStatus status = CheckEntity(button); status != YkrStatusSuccess)
        return status;
    auto* const data = Find<YkrPDFButtonData>(button);
    if (!data)
        return kWrongType;
    Ykr::CopyCString(data->Label, label);
    return YkrStatusSuccess;
}

/// The action is only checked: a button does not list its actions.
YkrStatus AddButtonAction(YkrHandle button, YkrHandle action) {
    for (const YkrStatus status : {CheckEntity(button), CheckEntity(action)}) {
        if (status != YkrStatusSuccess)
            return status;
    }
    return Find<YkrPDFButtonData>(button) ? YkrStatusSuccess : kWrongType;
}

} // namespace

void ServeWidgets() {
    Serve(YkrPDFButtonCreate, YkrPDFCheckBoxCreate, YkrPDFRadioButtonCreate, YkrPDFListBoxCreate,
          YkrPDFDropDownListCreate, YkrPDFTextFieldCreate, YkrPDFDigitalSignatureCreate);
    Serve(YkrPDFScrollTableCreate, YkrPDFDataTableCreate, YkrPDFFieldGetInformation);
    Serve(YkrPDFActionLaunchURLCreate, YkrPDFActionPauseAnimationCreate, YkrPDFActionResumeAnimationCreate,
          YkrPDFActionSetRenderingStyleCreate, YkrPDFActionSetViewCreate, YkrPDFActionStartAnimationCreate);

    YkrPDFPageInsertButton = InsertWidget<YkrPDFButtonData>;
    YkrPDFPageInsertCheckBox = InsertWidget<YkrPDFCheckBoxData>;
    YkrPDFPageInsertRadioButton = InsertWidget<YkrPDFRadioButtonData>;
    YkrPDFPageInsertListBox = InsertWidget<YkrPDFListBoxData>;
    YkrPDFPageInsertDropDownList = InsertWidget<YkrPDFDropDownListData>;
    YkrPDFPageInsertTextField = InsertWidget<YkrPDFTextFieldData>;
    YkrPDFPageInsertDigitalSignature = InsertWidget<YkrPDFDigitalSignatureData>;
    YkrPDFPageGetField = GetPageField;
    YkrPDFPageGetFields = GetPageFields;
    YkrPDFButtonSetLabel = SetButtonLabel;
    YkrPDFButtonAddAction = AddButtonAction;
}

} // namespace StandIn
