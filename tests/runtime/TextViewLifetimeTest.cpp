// A text view that the library hands out keeps what handed it out from being freed under it: once its array, element
// or structure is gone, it reads no text and refuses writes. Under AddressSanitizer a read of freed memory fails here.

#include "BillOfMaterials.h"
#include "support/Sdk.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace Ykr::Test {
namespace {

PDF::NodesReferences ReferenceTo(const char* node) {
    PDF::NodesReferences reference;
    reference.GetUUIDsForNodes() = ArrayOf<UTF8StringArray>(node);
    return reference;
}

YkrHandle SeedText(std::initializer_list<const char*> lines, YkrHandle entity = nullptr) {
    YkrMarkupTextData data;
    data.LineCount = static_cast<std::uint32_t>(lines.size());
    data.Lines = const_cast<char**>(lines.begin());
    return Seed(data, entity);
}

class TextViewLifetime : public SdkTest {};

/// Reads and writes through a view that has outlived what handed it out, which must read nothing and write nothing.
void ExpectReadsNoTextAndRefusesWrites(UTF8StringRef& view) {
    EXPECT_EQ(view.c_str(), nullptr);
    EXPECT_EQ(view.size(), 0U);
    EXPECT_TRUE(UTF8String(view).is_null());
    EXPECT_EQ(OutOfRangeMessage([&] { view.at(0); }), "Out of range");
    EXPECT_EQ(OutOfRangeMessage([&] { view = "written"; }), "Out of range");
    EXPECT_EQ(OutOfRangeMessage([&] { view = UTF8String("written"); }), "Out of range");
    EXPECT_EQ(OutOfRangeMessage([&] { view.resize(3); }), "Out of range");
    view.clear(); // Nothing to clear.
    EXPECT_EQ(view.c_str(), nullptr);
}

TEST_F(TextViewLifetime, AViewWhoseHolderIsGoneReadsNoTextAndRefusesWrites) {
    auto references = ArrayOf<PDF::NodesReferencesArray>(ReferenceTo("u"));
    std::optional<Bom> bom(std::in_place);
    const YkrHandle lines = SeedText({"first", "second"});
    Markup::Text refetched(lines);
    auto destroyed = std::make_unique<Markup::Text>(SeedText({"first", "second"}));
    auto table = std::make_unique<PDF::DataTable>(PDF::Document());
    table->SetSize(1, 1);
    table->Text(0, 0) = "cell";
    auto variant = std::make_unique<Variant>(Variant::String);
    variant->AsString() = "value";

    struct Case {
        const char* change;
        std::function<UTF8StringRef()> view; ///< Taken just before the change, on what stands then.
        const char* before;
        std::function<void()> apply;
    } cases[] = {
        {"an element's texts, after its array grows", [&] { return references[0].GetUUIDsForNodes()[0]; }, "u",
         [&] { references.resize(2); }},
        {"an element's texts, after its array is cleared", [&] { return references[0].GetUUIDsForNodes().at(0); }, "u",
         [&] { references.clear(); }},
        {"an element's texts, after its array is assigned another count",
         [&] {
             references = ArrayOf<PDF::NodesReferencesArray>(ReferenceTo("w"));
             return references[0].GetUUIDsForNodes()[0];
         },
         "w",
         [&] {
             references = ArrayOf<PDF::NodesReferencesArray>(ReferenceTo("a"), ReferenceTo("b"), ReferenceTo("c"));
         }},
        {"a listed element's texts, after FreeBOMInfo", [&] { return bom->references[0].GetUUIDsForNodes()[0]; },
         "node:Assembly",
         [&] { EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(bom->rows, bom->references), YkrStatusSuccess); }},
        {"a structure's texts, after a refetch with fewer", [&] { return refetched.GetLines()[1]; }, "second",
         [&] {
             SeedText({"only"}, lines);
             EXPECT_EQ(refetched.Fetch(), YkrStatusSuccess);
         }},
        {"a structure's texts, after its wrapper is destroyed", [&] { return destroyed->GetLines()[1]; }, "second",
         [&] { destroyed.reset(); }},
        {"a table's cell, after the table is destroyed", [&] { return table->Text(0, 0); }, "cell",
         [&] { table.reset(); }},
        {"a variant's text, after the variant is destroyed", [&] { return variant->AsString(); }, "value",
         [&] { variant.reset(); }},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.change);
        UTF8StringRef view = test.view();
        EXPECT_STREQ(view.c_str(), test.before);
        test.apply();
        ExpectReadsNoTextAndRefusesWrites(view);
    }
    EXPECT_EQ(references.size(), 3);
    EXPECT_EQ(UTF8String(std::as_const(references)[0].GetUUIDsForNodes()[0]), "a");
    EXPECT_EQ(std::as_const(refetched).GetLines()[0], "only");
    bom.reset();
}

/// A view on a slot that its array still has shows that slot as it stands: an element wrapper built anew there, or
/// texts that a refetch brought back.
TEST_F(TextViewLifetime, AViewOnASlotThatStaysShowsItAsItStands) {
    auto references = ArrayOf<PDF::NodesReferencesArray>(ReferenceTo("u"));
    UTF8StringRef ended = references[0].GetUUIDsForNodes()[0];
    references.resize(2);
    UTF8StringRef anew = references[0].GetUUIDsForNodes()[0];
    anew = "v";
    EXPECT_EQ(ended.c_str(), nullptr);
    EXPECT_EQ(UTF8String(anew), "v");

    const YkrHandle lines = SeedText({"first", "second"});
    Markup::Text text(lines);
    UTF8StringRef second = text.GetLines()[1];
    SeedText({"only"}, lines);
    EXPECT_EQ(text.Fetch(), YkrStatusSuccess);
    EXPECT_EQ(second.c_str(), nullptr);
    SeedText({"one", "two"}, lines);
    EXPECT_EQ(text.Fetch(), YkrStatusSuccess);
    EXPECT_STREQ(second.c_str(), "two");

    UTF8StringArray names = ArrayOf<UTF8StringArray>("alpha");
    UTF8StringRef first = names[0];
    names.resize(3);
    first = "beta";
    EXPECT_EQ(std::as_const(names)[0], "beta");
    UTF8StringRef moved(std::move(first));
    EXPECT_STREQ(first.c_str(), "beta"); // A moved-from view still shows its field.
    EXPECT_STREQ(moved.c_str(), "beta");

    // A move between two owners exchanges their contents, and the view goes with them.
    auto others = std::make_unique<UTF8StringArray>(ArrayOf<UTF8StringArray>("theirs"));
    names = std::move(*others);
    EXPECT_EQ(std::as_const(names)[0], "theirs");
    moved = "written";
    EXPECT_EQ(std::as_const(*others)[0], "written");
    others.reset();
    EXPECT_EQ(moved.c_str(), nullptr);
}

} // namespace
} // namespace Ykr::Test
