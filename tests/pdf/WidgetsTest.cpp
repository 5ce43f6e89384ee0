/*
 * Checks the C++ wrappers for PDF widgets, fields, actions and tables against the C entry points
 * underneath them. A parameterised suite runs a list of classes through the shared entity
 * contract, and the tests after it cover what is particular to widgets: raw structure layout,
 * argument order, name length, conversions that share a handle, and the storage of table cells.
 * Many tests put a stub or spy on an entry point, held in a local variable, then call the wrapper
 * and compare what arrived or came back. The last test builds one form from an empty document to a
 * saved listing, so its steps depend on their order.
 */
#include "support/Allocations.h"
#include "support/Contract.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <unistd.h>

namespace Ykr::Test {
namespace {

/// A widget: its border and fill colours start with their size, its text colour without, until one is set.
ClassCase WidgetClass(ClassCase tested) { return WithNestedSizes(std::move(tested), {{40, 32}, {88, 32}, {120, 0}}); }

// Each entry ties a wrapper to its C structure and names the conversions to be checked with it.
// ScrollTable and DataTable stay outside WidgetClass, so no nested colour sizes are expected of
// them, while Field declares a single nested structure of 20 bytes at offset 1028. The test names
// come from ClassName, and GoogleTest refuses duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(
    PdfWidgets, EntityContract,
    testing::ValuesIn(std::vector{
        WithConversions(WidgetClass(OwnedEntityClass<PDF::Button, YkrPDFButtonData, PDF::Document>()),
                        {ConversionOf<PDF::Field, PDF::Button, &PDF::Field::ToButton>("Field::ToButton")}),
        WidgetClass(OwnedEntityClass<PDF::CheckBox, YkrPDFCheckBoxData, PDF::Document>()),
        WithConversions(
            WidgetClass(OwnedEntityClass<PDF::RadioButton, YkrPDFRadioButtonData, PDF::Document>()),
            {ConversionOf<PDF::Field, PDF::RadioButton, &PDF::Field::ToRadioButton>("Field::ToRadioButton")}),
        WidgetClass(OwnedEntityClass<PDF::ListBox, YkrPDFListBoxData, PDF::Document>()),
        WithConversions(
            WidgetClass(OwnedEntityClass<PDF::DropDownList, YkrPDFDropDownListData, PDF::Document>()),
            {ConversionOf<PDF::Field, PDF::DropDownList, &PDF::Field::ToDropDownList>("Field::ToDropDownList")}),
        WidgetClass(OwnedEntityClass<PDF::TextField, YkrPDFTextFieldData, PDF::Document>()),
        WithConversions(
            WidgetClass(OwnedEntityClass<PDF::DigitalSignature, YkrPDFDigitalSignatureData, PDF::Document>()),
            {ConversionOf<PDF::Field, PDF::DigitalSignature, &PDF::Field::ToDigitalSignature>(
                "Field::ToDigitalSignature")}),
        WithConversions(
            OwnedEntityClass<PDF::ScrollTable, YkrPDFScrollTableData, PDF::Document>(),
            {ConversionOf<PDF::Field, PDF::ScrollTable, &PDF::Field::ToScrollTable>("Field::ToScrollTable")}),
        OwnedEntityClass<PDF::DataTable, YkrPDFDataTableData, PDF::Document>(),
        WithConversions(WithNestedSizes(EntityClass<PDF::Field, YkrPDFFieldData>(Kind::ReadOnly), {{1028, 20}}),
                        {ConversionOf<PDF::Widget, PDF::Field, &PDF::Widget::ToField>("Widget::ToField"),
                         ConversionOf<PDF::Button, PDF::Field>("Button"),
                         ConversionOf<PDF::RadioButton, PDF::Field>("RadioButton"),
                         ConversionOf<PDF::DropDownList, PDF::Field>("DropDownList"),
                         ConversionOf<PDF::DigitalSignature, PDF::Field>("DigitalSignature"),
                         ConversionOf<PDF::ScrollTable, PDF::Field>("ScrollTable"),
                         ConversionOf<PDF::ViewCarousel, PDF::Field>("ViewCarousel"),
                         ConversionOf<PDF::DataFilter, PDF::Field>("DataFilter")}),
        WithConversions(HandleOnlyClass<PDF::Widget>(), {ConversionOf<PDF::Field, PDF::Widget>("Field")}),
        WithConversions(HandleOnlyClass<PDF::Action>(),
                        {ConversionOf<PDF::ActionLaunchURL, PDF::Action>("LaunchURL"),
                         ConversionOf<PDF::ActionPauseAnimation, PDF::Action>("PauseAnimation"),
                         ConversionOf<PDF::ActionResumeAnimation, PDF::Action>("ResumeAnimation"),
                         ConversionOf<PDF::ActionSetRenderingStyle, PDF::Action>("SetRenderingStyle"),
                         ConversionOf<PDF::ActionSetView, PDF::Action>("SetView"),
                         ConversionOf<PDF::ActionStartAnimation, PDF::Action>("StartAnimation")}),
        WithConversions(EntityClass<PDF::ActionLaunchURL, YkrPDFActionLaunchURLData>(Kind::CreateOnly),
                        {ConversionOf<PDF::Action, PDF::ActionLaunchURL, &PDF::Action::ToActionLaunchURL>(
                            "Action::ToActionLaunchURL")}),
        WithConversions(EntityClass<PDF::ActionPauseAnimation, YkrPDFActionPauseAnimationData>(Kind::CreateOnly),
                        {ConversionOf<PDF::Action, PDF::ActionPauseAnimation, &PDF::Action::ToActionPauseAnimation>(
                            "Action::ToActionPauseAnimation")}),
        WithConversions(EntityClass<PDF::ActionResumeAnimation, YkrPDFActionResumeAnimationData>(Kind::CreateOnly),
                        {ConversionOf<PDF::Action, PDF::ActionResumeAnimation, &PDF::Action::ToActionResumeAnimation>(
                            "Action::ToActionResumeAnimation")}),
        WithConversions(EntityClass<PDF::ActionSetRenderingStyle, YkrPDFActionSetRenderingStyleData>(Kind::CreateOnly),
                        {ConversionOf<PDF::Action, PDF::ActionSetRenderingStyle,
                                      &PDF::Action::ToActionSetRenderingStyle>("Action::ToActionSetRenderingStyle")}),
        WithConversions(
            EntityClass<PDF::ActionSetView, YkrPDFActionSetViewData>(Kind::CreateOnly),
            {ConversionOf<PDF::Action, PDF::ActionSetView, &PDF::Action::ToActionSetView>("Action::ToActionSetView")}),
        WithConversions(EntityClass<PDF::ActionStartAnimation, YkrPDFActionStartAnimationData>(Kind::CreateOnly),
                        {ConversionOf<PDF::Action, PDF::ActionStartAnimation, &PDF::Action::ToActionStartAnimation>(
                            "Action::ToActionStartAnimation")})}),
    ClassName);

using PdfWidgets = SdkTest;

// Copies the bytes out instead of casting the pointer, so neither alignment nor aliasing rules
// matter for the untyped structure. Value must be trivially copyable, and the caller must keep
// offset plus its size within the structure. Reading a std::uint16_t at 40, for instance, takes
// bytes 40 and 41.
template <class Value> Value WidgetValueAt(const void* structure, std::size_t offset) {
    Value value{};
    std::memcpy(&value, static_cast<const char*>(structure) + offset, sizeof value);
    return value;
}

/// Expects `operation` to call the entry point with these arguments, and to return its status.
template <auto& EntryPoint, class Operation, class... Arguments>
void ExpectWidgetCall(Operation operation, Arguments... expected) {
    // Compares the arguments pairwise in one fold, so the expected list must have as many entries
    // as the entry point has parameters or the code does not compile. Pointers compare by address:
    // a string argument matches only if it is the very same buffer.
    const auto stub = Stub<EntryPoint>([&](auto... actual) {
        EXPECT_TRUE(((actual == expected) && ...)) << testing::PrintToString(std::tuple(actual...));
        // A failure code makes a wrapper that swallows the status and reports success fail the
        // check below.
        return kSdkFailure;
    });
    EXPECT_EQ(operation(), kSdkFailure);
}

/// The cells row by row, with a dash for a null one.
std::string FlatCellsOf(const PDF::DataTable& table) {
    std::string cells;
    for (unsigned int row = 0; row < table.GetNbRows(); ++row) {
        for (unsigned int column = 0; column < table.GetNbCols(); ++column) {
            // Each cell is read through its row and column, so the result shows the cells as the
            // current counts divide them.
            const char* const text = table.Text(row, column).c_str();
            // Appending a null pointer to a std::string is undefined, hence the dash. An empty but
            // non-null cell adds nothing, so the two cases stay distinguishable.
            cells += text ? text : "-";
        }
    }
    return cells;
}

// An uncommitted table of two rows and three columns, which FlatCellsOf reads as "abcdef".
PDF::DataTable LetterTable(const PDF::Document& document) {
    PDF::DataTable table(document);
    table.SetSize(2, 3);
    // Cell 4, for example, lands in row 1, column 1 and holds "e".
    for (unsigned int cell = 0; cell < 6; ++cell)
        table.Text(cell / 3, cell % 3) = std::string(1, "abcdef"[cell]).c_str();
    return table;
}

TEST_F(PdfWidgets, OwnFieldsFollowTheCommonBlockAndSurviveACopyWithItsDocument) {
    const PDF::Document document;
    PDF::DropDownList list(document);
    // The odd values are deliberate inputs for the raw checks below: a negative font size must
    // stay signed, and the two flags get non-zero values other than 1.
    list.SetFontSize(-1);
    list.SetAllowUserToEnterCustomText(5);
    list.SetCommitImmediate(-1);
    list.GetFillColor().SetRed(0.5);

    const auto create = Stub<YkrPDFDropDownListCreate>([&](YkrHandle owner, const void* data, YkrHandle* /*created*/) {
        EXPECT_EQ(owner, document.GetId());
        // Every nested structure opens with its own size, as the whole one does with 168 at offset
        // 0. The last pair is the text colour, whose size is still 0 because it has not been set.
        for (const auto& [offset, size] : {std::pair{0u, 168}, {40u, 32}, {88u, 32}, {120u, 0}})
            EXPECT_EQ(WidgetValueAt<std::uint16_t>(data, offset), size) << offset;
        // The red component sits 8 bytes into the fill colour, so 88 + 8 gives 96.
        EXPECT_EQ(WidgetValueAt<double>(data, 96), 0.5);
        EXPECT_EQ(WidgetValueAt<std::int32_t>(data, 160), -1);
        // The flags set with 5 and -1 both arrive as 1, one in each 16-bit half of this word.
        EXPECT_EQ(WidgetValueAt<std::uint32_t>(data, 164), 0x00010001u);
        return kSdkFailure;
    });
    // Commits a temporary copy, not the list itself, so the values and the owning document checked
    // in the stub must have come through the copy constructor.
    EXPECT_EQ(PDF::DropDownList(list).Commit(), kSdkFailure);

    // Even a default colour counts as set: the size goes from 0 to 32.
    list.SetTextColor(PDF::RgbColor());
    EXPECT_EQ(Peek<YkrPDFDropDownListData>(list).TextColor.StructSize, 32);
}

TEST_F(PdfWidgets, OperationsPassTheirArgumentsInOrder) {
    // Three different handles, so that two arguments passed in the wrong order cannot compare
    // equal by accident.
    const YkrHandle own = FakeHandle(1), other = FakeHandle(2), third = FakeHandle(3);
    const PDF::DataTable data(other);
    const PDF::Widget widget(other);
    const PDF::Table table(other);
    const PDF::Layer layer(third);
    const YkrPDFEWidgetTargetBehaviour behaviour{7};
    const UTF8String text("text");
    PDF::Page page(own);

    ExpectWidgetCall<YkrPDFButtonSetIcon>([&] { return PDF::Button(own).SetIcon(PDF::Image(other)); }, own, other);
    // A null label has to arrive as null, not as an empty string.
    ExpectWidgetCall<YkrPDFButtonSetLabel>([&] { return PDF::Button(own).SetLabel(nullptr); }, own, nullptr);
    ExpectWidgetCall<YkrPDFLinkAddAction>([&] { return PDF::Link(own).AddAction(PDF::Action(other)); }, own, other);
    ExpectWidgetCall<YkrPDFListBoxBindToTable>([&] { return PDF::ListBox(own).BindToTable(data, 4); }, own, other, 4);
    ExpectWidgetCall<YkrPDFDropDownListBindToTable>([&] { return PDF::DropDownList(own).BindToTable(data, 4); }, own,
                                                    other, 4);
    ExpectWidgetCall<YkrPDFTextFieldBindToTable>([&] { return PDF::TextField(own).BindToTable(data, 4); }, own, other,
                                                 4);
    // The comparison is by address, so the wrapper must hand on the string's own buffer and not a
    // copy of it.
    ExpectWidgetCall<YkrPDFTextFieldSetValue>([&] { return PDF::TextField(own).SetValue(text); }, own, text.c_str());
    ExpectWidgetCall<YkrPDFFieldSetLayer>([&] { return PDF::TextField(own).SetLayer(layer); }, own, third);
    // The same entry point as for SetLayer, reached from the layer's side: the field still comes
    // first, so here the object the method is called on becomes the second argument.
    ExpectWidgetCall<YkrPDFFieldSetLayer>([&] { return PDF::Layer(own).InsertField(widget); }, other, own);
    ExpectWidgetCall<YkrPDFDataTableSetInitIndex>([&] { return PDF::DataTable(own).SetInitIndex(4); }, own, 4u);
    // Without a first widget the wrapper passes a null handle in its place; the overload below
    // passes a real one.
    ExpectWidgetCall<YkrPDFWidgetSetTargetBehaviour>([&] { return PDF::Widget::SetTargetBehaviour(widget, behaviour); },
                                                     nullptr, other, behaviour);
    ExpectWidgetCall<YkrPDFWidgetSetTargetBehaviour>(
        [&] { return PDF::Widget::SetTargetBehaviour(PDF::Widget(own), widget, behaviour); }, own, other, behaviour);
    ExpectWidgetCall<YkrPDFPageInsertScrollTable>([&] { return page.InsertScrollTable(PDF::ScrollTable(other), 4, 5); },
                                                  own, other, 4, 5);
    ExpectWidgetCall<YkrPDFPageInsertScrollTableAndSetLayer>(
        [&] { return page.InsertScrollTableInLayer(PDF::ScrollTable(other), 4, 5, layer); }, own, other, 4, 5, third);
    ExpectWidgetCall<YkrPDFPageInsertButtonInTable>(
        [&] { return page.InsertButtonInTable(table, PDF::Button(third), 4, 5); }, own, other, third, 4, 5);
    ExpectWidgetCall<YkrPDFPageInsertTextFieldInTable>(
        [&] { return page.InsertTextFieldInTable(table, PDF::TextField(third), 4, 5); }, own, other, third, 4, 5);

    const PDF::Rect position;
    // The address of the C structure inside position. The insertions below must pass this pointer
    // itself, so position has to stay alive and in place until the last of them.
    const YkrPDFRectData* const at = &Peek<YkrPDFRectData>(position);
    ExpectWidgetCall<YkrPDFPageInsertCheckBox>([&] { return page.InsertCheckBox(PDF::CheckBox(other), position); }, own,
                                               other, at);
    ExpectWidgetCall<YkrPDFPageInsertRadioButton>(
        [&] { return page.InsertRadioButton(PDF::RadioButton(other), position); }, own, other, at);
    ExpectWidgetCall<YkrPDFPageInsertListBox>([&] { return page.InsertListBox(PDF::ListBox(other), position); }, own,
                                              other, at);
    ExpectWidgetCall<YkrPDFPageInsertDropDownList>(
        [&] { return page.InsertDropDownList(PDF::DropDownList(other), position); }, own, other, at);
    ExpectWidgetCall<YkrPDFPageInsertTextField>([&] { return page.InsertTextField(PDF::TextField(other), position); },
                                                own, other, at);
    ExpectWidgetCall<YkrPDFPageInsertDigitalSignature>(
        [&] { return page.InsertDigitalSignature(PDF::DigitalSignature(other), position); }, own, other, at);
}

TEST_F(PdfWidgets, APositionIsWhatTheSdkWroteForTheWidget) {
    const auto query = Stub<YkrPDFWidgetGetPosition>([](YkrHandle widget, YkrPDFRectDData* position) {
        EXPECT_EQ(widget, FakeHandle(1));
        // Read on entry, so the wrapper must have filled in the size before making the call.
        EXPECT_EQ(position->StructSize, sizeof(YkrPDFRectDData));
        position->Top = 2.5;
        return YkrStatusSuccess;
    });
    EXPECT_EQ(PDF::Widget(FakeHandle(1)).GetPosition().GetTop(), 2.5);
}

// A name holds at most 1023 bytes, and the cut never splits a UTF-8 character. After 1021 letters
// the two bytes of "é" just fit, 1021 + 2 = 1023, whereas the three bytes of "€" would make 1024,
// so the character is dropped whole and 1021 bytes remain.
TEST_F(PdfWidgets, AFieldNameIsCutAtAWholeCharacter) {
    const std::string full(1023, 'x');
    const std::string shorter(1021, 'x');
    PDF::Field field;
    // The first pair holds two std::string objects and so fixes the element type; the braced
    // literals after it convert to that type.
    for (const auto& [given, kept] : {std::pair{full, full},
                                      {full + "y", full},
                                      {shorter + "é", shorter + "é"},
                                      {shorter + "€", shorter},
                                      {"", ""}}) {
        field.SetName(given.c_str());
        EXPECT_EQ(field.GetName(), kept);
    }
}

TEST_F(PdfWidgets, AWidgetCopiesItsNameAndHasNoTypeWithoutAnAnswer) {
    char name[] = "lent";
    // Captured by reference, so changing it later changes what the installed stub answers.
    YkrStatus status = YkrStatusSuccess;
    const auto getName = Stub<YkrPDFWidgetGetName>([&](YkrHandle /*widget*/, char** text) {
        *text = name;
        return status;
    });
    const auto getType = StubStatus<YkrPDFWidgetGetType>(kSdkFailure);
    const PDF::Widget widget(FakeHandle(1));
    EXPECT_STREQ(widget.GetName().c_str(), "lent");
    // The stub still writes the name pointer, so a null result shows that the status decides and
    // not the pointer.
    status = kSdkFailure;
    EXPECT_TRUE(widget.GetName().is_null());
    // With the query failing, the type reads as -1.
    EXPECT_EQ(widget.GetType(), -1);
}

/// A field found by name, converted to `Kind` and back: the field that comes back has fetched the name again.
template <class Kind> void ExpectTheFieldToComeBackFetched(Kind (PDF::Field::*convert)() const) {
    YkrPDFFieldData found;
    std::strcpy(found.Name, "sign here");
    const PDF::Field field(Seed(found));
    const Kind typed = (field.*convert)();
    EXPECT_EQ(typed.GetId(), field.GetId());
    // Installed only after the conversion to Kind, so that it counts nothing but the fetch made on
    // the way back.
    const auto get = Spy<YkrPDFFieldGetInformation>();
    const PDF::Field back = typed;
    // Exactly one fetch: none would leave the name unread, and a second would be a needless call.
    EXPECT_EQ(get.Calls(), 1);
    EXPECT_EQ(back.GetId(), field.GetId());
    EXPECT_STREQ(back.GetName(), "sign here");
}

/// An action of no kind yet, committed as a `Kind`: the action gets the new handle.
template <class Kind> void ExpectTheActionToGetTheHandleOf(Kind (PDF::Action::*convert)() const) {
    const PDF::Action action;
    // Converted while the action has no handle yet. The typed object must therefore share the
    // place where the handle is kept, since copying the null handle would leave the action without
    // one after the commit.
    Kind typed = (action.*convert)();
    ASSERT_EQ(typed.Commit(), YkrStatusSuccess);
    // Checked first, because two null handles would also satisfy the comparison below.
    EXPECT_NE(action.GetId(), nullptr);
    EXPECT_EQ(action.GetId(), typed.GetId());
}

TEST_F(PdfWidgets, ATypedFieldTurnsBackIntoAFetchedField) {
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToButton);
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToDigitalSignature);
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToDropDownList);
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToRadioButton);
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToScrollTable);
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToViewCarousel);
    ExpectTheFieldToComeBackFetched(&PDF::Field::ToDataFilter);

    // A plain widget takes the same path through ToField, which has to fetch the name as well.
    YkrPDFFieldData found;
    std::strcpy(found.Name, "widget");
    const PDF::Widget widget(Seed(found));
    EXPECT_STREQ(widget.ToField().GetName(), "widget");
}

TEST_F(PdfWidgets, AMoveIntoAConvertedFieldSwapsTheHandlesThroughTheCellAndTheStructuresWhole) {
    const PDF::Field field(Seed(YkrPDFFieldData{}));
    const YkrHandle fieldHandle = field.GetId();
    PDF::RadioButton converted = field.ToRadioButton();
    // Gives the converted button values that differ from those of the other one, so that each side
    // of the swap can be recognised afterwards.
    converted.SetExportValue("on");
    converted.SetRadiosInUnison(1);
    converted.GetBorderColor().SetRed(0.5);
    PDF::RadioButton owned(FakeHandle(2));
    owned.SetIsCheckedByDefault(1);

    // The converted button shares its handle with field, so field follows to handle 2 although
    // nothing was assigned to it. The source of the move ends up with the old handle and is not
    // left empty.
    converted = std::move(owned);
    EXPECT_EQ(field.GetId(), FakeHandle(2));
    EXPECT_EQ(owned.GetId(), fieldHandle);
    // Everything comes from the other button: its default check is set, and the rest is as it was
    // there, with no export value. The unary plus promotes the flags to plain numbers for the
    // tuple.
    EXPECT_EQ(std::tuple(+converted.GetIsCheckedByDefault(), +converted.GetRadiosInUnison(),
                         converted.GetExportValue().is_null(), converted.GetBorderColor().GetRed()),
              std::tuple(1, 0, true, 0.0));
    // The former contents of the converted button, complete with the string and the nested border
    // colour, now belong to the moved-from object.
    EXPECT_EQ(std::tuple(+owned.GetIsCheckedByDefault(), +owned.GetRadiosInUnison(), owned.GetExportValue(),
                         owned.GetBorderColor().GetRed()),
              std::tuple(0, 1, UTF8String("on"), 0.5));
}

TEST_F(PdfWidgets, AnActionCommittedAsItsKindGetsTheNewHandle) {
    ExpectTheActionToGetTheHandleOf(&PDF::Action::ToActionLaunchURL);
    ExpectTheActionToGetTheHandleOf(&PDF::Action::ToActionPauseAnimation);
    ExpectTheActionToGetTheHandleOf(&PDF::Action::ToActionResumeAnimation);
    ExpectTheActionToGetTheHandleOf(&PDF::Action::ToActionSetRenderingStyle);
    ExpectTheActionToGetTheHandleOf(&PDF::Action::ToActionSetView);
    ExpectTheActionToGetTheHandleOf(&PDF::Action::ToActionStartAnimation);
}

TEST_F(PdfWidgets, ThePagesFieldsAreCopiedAndKeepTheirHandlesWhenConverted) {
    YkrHandle lent[] = {Seed(YkrPDFFieldData{})};
    std::int32_t length = 1;
    YkrStatus status = YkrStatusSuccess;
    const auto list = Stub<YkrPDFPageGetFields>([&](YkrHandle /*page*/, std::int32_t* count, YkrHandle** handles) {
        *count = length;
        *handles = lent;
        return status;
    });
    const PDF::Page page(FakeHandle(1));
    PDF::FieldArray fields;
    ASSERT_EQ(page.GetFields(fields), YkrStatusSuccess);

    PDF::RadioButton radio(FakeHandle(2));
    // The assignment replaces the button's own handle 2 with that of the field it was converted
    // from.
    radio = fields[0].ToRadioButton();
    EXPECT_EQ(radio.GetId(), lent[0]);

    // A negative count together with a failure: the array must keep the element from the first
    // call.
    length = -1;
    status = kSdkFailure;
    EXPECT_EQ(page.GetFields(fields), kSdkFailure);
    EXPECT_THAT(HandlesIn(fields), testing::ElementsAre(lent[0]));
    // The same negative count with a success status yields an empty array, not a huge allocation.
    status = YkrStatusSuccess;
    EXPECT_EQ(page.GetFields(fields), YkrStatusSuccess);
    EXPECT_EQ(fields.size(), 0);
}

TEST_F(PdfWidgets, OnlyAnotherValidCountClearsTheColumnsOfAScrollTable) {
    // The document is a temporary that is gone after this line, so the table may not rely on the
    // caller's object.
    PDF::ScrollTable table{PDF::Document()};
    EXPECT_THROW(table.GetColumnType(0), std::out_of_range);
    table.SetGridNbCols(3);
    table.SetGridWidthCell(2, 40);
    // Setting the count it already has keeps the width of 40 in column 2, which the check inside
    // FailEachAllocation relies on.
    table.SetGridNbCols(3);
    // A negative count is reported as std::bad_alloc and leaves the three columns as they were.
    EXPECT_THROW(table.SetGridNbCols(-1), std::bad_alloc);
    EXPECT_THROW(table.SetGridWidthCell(3, 1), std::out_of_range);
    EXPECT_THROW(table.GetGridWidthCell(-1), std::out_of_range);
    // As long as the resize fails for want of memory, the old width must still be there. Once it
    // has gone through with four columns, the width reads 0.
    FailEachAllocation([&] { table.SetGridNbCols(4); }, [&] { EXPECT_EQ(table.GetGridWidthCell(2), 40); });
    EXPECT_EQ(table.GetGridWidthCell(2), 0);
}

TEST_F(PdfWidgets, TheCountsOfADataTableDropNoText) {
    PDF::DataTable table = LetterTable(PDF::Document());
    // Shrinking can fail too, and must then leave all six cells visible.
    FailEachAllocation([&] { table.SetNbRows(1); }, [&] { EXPECT_EQ(FlatCellsOf(table), "abcdef"); });
    EXPECT_THROW(table.Text(1, 0), std::out_of_range);
    // Only the first row shows now, and a copy taken in this state shows the same.
    EXPECT_EQ(FlatCellsOf(PDF::DataTable(table)), "abc");
    // The cells lie in one sequence, row after row, and the counts merely divide it. Going through
    // zero columns loses nothing, and four columns over one row reach "d", which used to be the
    // first cell of row 1.
    table.SetNbCols(0);
    table.SetNbCols(4);
    EXPECT_EQ(FlatCellsOf(table), "abcd");
    // Two rows of four need eight cells: the six letters come first and the two new cells are
    // null.
    table.SetNbRows(2);
    EXPECT_EQ(FlatCellsOf(table), "abcdef--");
}

TEST_F(PdfWidgets, AnotherSizeOrAnAssignmentReplacesAllCellsOfADataTable) {
    const PDF::Document document;
    PDF::DataTable table = LetterTable(document);
    // Three by two holds six cells like two by three, so the letters stay and are only divided
    // differently.
    table.SetSize(3, 2);
    EXPECT_EQ(FlatCellsOf(table), "abcdef");
    table.SetNbRows(1);
    // Four cells differ from the six stored, so all of them are replaced by null ones. Growing to
    // three rows afterwards would bring up any letter that had survived behind the visible part.
    table.SetSize(2, 2);
    table.SetNbRows(3);
    EXPECT_EQ(FlatCellsOf(table), "------");

    const PDF::DataTable empty(document);
    table = LetterTable(document);
    // Hides "d" to "f" before the assignment, which has to drop the hidden cells along with the
    // visible ones. The counts are then raised again to look for leftovers.
    table.SetNbRows(1);
    table = empty;
    table.SetNbRows(1);
    table.SetNbCols(2);
    EXPECT_EQ(FlatCellsOf(table), "--");
}

TEST_F(PdfWidgets, AFormIsBuiltSearchedAndSaved) {
    PDF::Document document;
    PDF::DocumentInformation information;
    information.SetTitle("Parts");
    ASSERT_EQ(document.SetInformation(information), YkrStatusSuccess);
    // Shows up as the line "protected" in the listing at the end.
    ASSERT_EQ(document.SetPasswordSecurity("secret", nullptr, 0, {}), YkrStatusSuccess);
    PDF::Page page;
    ASSERT_EQ(document.AppendNewPage(page), YkrStatusSuccess);

    PDF::Layer layer(document);
    layer.SetName("Notes");
    PDF::Text text(document);
    text.SetText("Hello");
    // Text and layer are committed before they are inserted.
    ASSERT_EQ(page.InsertTextInLayer(Committed(text), 1, 2, Committed(layer)), YkrStatusSuccess);

    PDF::ActionLaunchURL launch;
    launch.SetURL("https://example.org/?a=b c");
    ASSERT_EQ(launch.Commit(), YkrStatusSuccess);
    PDF::Action action;
    // The action takes on the handle of the committed launch action, which remains valid itself,
    // as the next line checks.
    action = launch;
    ASSERT_TRUE(launch);
    PDF::Button button(document);
    button.SetName("Open");
    ASSERT_EQ(button.Commit(), YkrStatusSuccess);
    // The stub fails the call, so this only proves that both handles arrive; the button was
    // committed first to have one.
    ExpectWidgetCall<YkrPDFButtonAddAction>([&] { return button.AddAction(action); }, button.GetId(), launch.GetId());
    PDF::Rect position;
    position.SetTop(30);
    ASSERT_EQ(page.InsertButton(button, position), YkrStatusSuccess);

    PDF::ScrollTable scroll(document);
    scroll.SetGridNbCols(3);
    scroll.SetGridWidthCell(2, 40);
    {
        PDF::TextField format(document);
        format.SetFontName("Serif");
        scroll.SetCellFormat(format);
    }
    const auto create = Stub<YkrPDFScrollTableCreate>([&](YkrHandle owner, const void* data, YkrHandle* created) {
        EXPECT_EQ(owner, document.GetId());
        // The column count at 8 goes with the array of widths whose pointer is at 16. The cell
        // format is reached through the pointer at 32 and is a complete text field structure of
        // 192 bytes, with its font name at 152.
        EXPECT_EQ(WidgetValueAt<std::int32_t>(data, 8), 3);
        EXPECT_EQ(WidgetValueAt<const std::int32_t*>(data, 16)[2], 40);
        const auto* const format = WidgetValueAt<const void*>(data, 32);
        EXPECT_EQ(WidgetValueAt<std::uint16_t>(format, 0), 192);
        EXPECT_STREQ(WidgetValueAt<const char*>(format, 152), "Serif");
        *created = SeedEntity();
        return YkrStatusSuccess;
    });
    ASSERT_EQ(scroll.Commit(), YkrStatusSuccess);

    const PDF::DataTable data = Committed(LetterTable(document));
    const auto columns = ArrayOf<LongArray>(2, 0, 1);
    // An array is passed as its length and a pointer to its first element, here 3 and the address
    // of the value 2.
    ExpectWidgetCall<YkrPDFButtonBindToTable>([&] { return button.BindToTable(data, columns); }, button.GetId(),
                                              data.GetId(), 3, &columns[0]);
    ExpectWidgetCall<YkrPDFScrollTableBindToTable>([&] { return scroll.BindToTable(data, columns); }, scroll.GetId(),
                                                   data.GetId(), 3, &columns[0]);

    PDF::GraphicCompositePath path;
    {
        PDF::GraphicLineArray lines;
        lines.resize(2);
        path.SetLines(lines);
    }
    ASSERT_EQ(page.DrawCompositePath(path), YkrStatusSuccess);

    PDF::FieldArray fields;
    ASSERT_EQ(page.GetFields(fields), YkrStatusSuccess);
    // Only the button was inserted as a field: the scroll table is committed but never placed on
    // the page. The assertion also guards the access to fields[0] below.
    ASSERT_THAT(HandlesIn(fields), testing::ElementsAre(button.GetId()));
    PDF::Field field;
    // A failed search returns its status but does not mark the field object itself as failed.
    EXPECT_NE(page.GetField("Missing", field), YkrStatusSuccess);
    EXPECT_EQ(field.GetStatus(), YkrStatusSuccess);
    ASSERT_EQ(page.GetField(fields[0].GetName(), field), YkrStatusSuccess);
    // The 30 given to the button's position comes back through the field found by name.
    EXPECT_EQ(field.GetRectPosition().GetTop(), 30);
    PDF::Button found = field.ToButton();
    EXPECT_EQ(found.SetLabel("Go"), YkrStatusSuccess);
    // The new label goes straight to the entry point; the local structure is not updated, so the
    // getter still returns null.
    EXPECT_TRUE(found.GetLabel().is_null());

    // The process id keeps test runs that share a temporary directory from writing to the same
    // file.
    const std::string file = testing::TempDir() + "form-" + std::to_string(getpid());
    ASSERT_EQ(document.Save(0, file.c_str()), YkrStatusSuccess);
    EXPECT_EQ(document.Close(), YkrStatusSuccess);
    std::ifstream saved(file);
    const std::string listing(std::istreambuf_iterator<char>(saved), {});
    // Removed before the comparison, so the file does not stay behind when the texts differ.
    std::filesystem::remove(file);
    // The layer is listed before the page, and the page's contents follow in the order of
    // insertion. The scroll table has no line because it was never inserted.
    EXPECT_EQ(listing, "This is the stand-in's listing of a document, not a PDF file.\n"
                       "title \"Parts\"\n"
                       "protected\n"
                       "layer \"Notes\"\n"
                       "page\n"
                       "  text \"Hello\"\n"
                       "  button \"Open\"\n"
                       "  path of 2 segments\n");
}

} // namespace
} // namespace Ykr::Test
