#pragma once

#include <Ykr/Sdk/EntryPoints/PDF.h>

#include "pdf/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<PDF::Action> : HandleOnly {};
template <> struct Binding<PDF::Widget> : HandleOnly {};
template <> struct Binding<PDF::Field> : ReadOnly<YkrPDFFieldData, YkrPDFFieldGetInformation> {};

template <> struct Binding<PDF::Button> : CreateOnly<YkrPDFButtonData, YkrPDFButtonCreate> {};
template <> struct Binding<PDF::CheckBox> : CreateOnly<YkrPDFCheckBoxData, YkrPDFCheckBoxCreate> {};
template <> struct Binding<PDF::RadioButton> : CreateOnly<YkrPDFRadioButtonData, YkrPDFRadioButtonCreate> {};
template <> struct Binding<PDF::ListBox> : CreateOnly<YkrPDFListBoxData, YkrPDFListBoxCreate> {};
template <> struct Binding<PDF::DropDownList> : CreateOnly<YkrPDFDropDownListData, YkrPDFDropDownListCreate> {};
template <> struct Binding<PDF::TextField> : CreateOnly<YkrPDFTextFieldData, YkrPDFTextFieldCreate> {};
template <>
struct Binding<PDF::DigitalSignature> : CreateOnly<YkrPDFDigitalSignatureData, YkrPDFDigitalSignatureCreate> {};
template <> struct Binding<PDF::ScrollTable> : CreateOnly<YkrPDFScrollTableData, YkrPDFScrollTableCreate> {};
template <> struct Binding<PDF::DataTable> : CreateOnly<YkrPDFDataTableData, YkrPDFDataTableCreate> {};

template <>
struct Binding<PDF::ActionLaunchURL> : CreateOnly<YkrPDFActionLaunchURLData, YkrPDFActionLaunchURLCreate> {};
template <>
struct Binding<PDF::ActionPauseAnimation>
    : CreateOnly<YkrPDFActionPauseAnimationData, YkrPDFActionPauseAnimationCreate> {};
template <>
struct Binding<PDF::ActionResumeAnimation>
    : CreateOnly<YkrPDFActionResumeAnimationData, YkrPDFActionResumeAnimationCreate> {};
template <>
struct Binding<PDF::ActionSetRenderingStyle>
    : CreateOnly<YkrPDFActionSetRenderingStyleData, YkrPDFActionSetRenderingStyleCreate> {};
template <> struct Binding<PDF::ActionSetView> : CreateOnly<YkrPDFActionSetViewData, YkrPDFActionSetViewCreate> {};
template <>
struct Binding<PDF::ActionStartAnimation>
    : CreateOnly<YkrPDFActionStartAnimationData, YkrPDFActionStartAnimationCreate> {};

} // namespace Ykr::Detail
