// What a get entry point lends goes back to it exactly as lent, once, whatever path writes into or replaces it. The
// stand-in's ledger, which every test checks at its end, sees each buffer; AddressSanitizer sees a use after the SDK
// took a buffer back.

#include "machinery/Samples.h"
#include "runtime/Operations.h"
#include "support/Allocations.h"
#include <Ykr/HLR/RepresentationItem.h>
#include <Ykr/HLR/SectionFace.h>
#include <Ykr/MD/FCF/DraftingRow.h>
#include <Ykr/MD/ToleranceSizeValue.h>

#include <array>
#include <cstring>
#include <optional>
#include <sstream>

namespace Ykr::Test {
namespace {

char* Literal(const char* text) { return const_cast<char*>(text); }

std::string TextOf(const UTF8String& text) { return text.is_null() ? "-" : text.c_str(); }

template <class Array, class Read> std::string Joined(const Array& array, Read read) {
    std::string joined;
    for (decltype(array.size()) index = 0; index < array.size(); ++index)
        joined += (index == 0 ? "" : ",") + read(array[index]);
    return joined;
}

/// Every text of a shape, each part and field apart, so that a write that lands in the wrong place or a copy that is
/// not exact shows.
std::string Describe(const Shape& shape) {
    const auto labelText = [](const Label& label) { return TextOf(label.GetText()); };
    std::ostringstream out;
    out << TextOf(shape.GetName()) << '|' << TextOf(shape.GetTitle().GetText()) << '|'
        << TextOf(shape.GetNote().GetText()) << '|' << Joined(shape.GetLabels(), labelText) << '|'
        << Joined(shape.GetTags(), labelText) << '|'
        << Joined(static_cast<const UTF8StringArray&>(shape.GetNames()), TextOf) << '|';
    for (unsigned int cell = 0; cell < DataOf(shape)->Rows * DataOf(shape)->Columns; ++cell)
        out << (cell == 0 ? "" : ",") << TextOf(shape.Cell(cell));
    out << '|' << Joined(shape.GetParts(), [](const Shape& part) { return TextOf(part.GetName()); }) << '|'
        << TextOf(shape.GetNeighbor().GetName()) << '|'
        << Joined(shape.GetIndexes(0), [](unsigned int index) { return std::to_string(index); });
    return out.str();
}

/// What Describe() gives for a shape that SeedShape() made.
constexpr const char* kSeeded =
    "shape|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2";

/// The shapes come from the stand-in, which keeps the ledger.
class LentContentsTest : public SdkTest {
protected:
    LentContentsTest() : formerGet(std::exchange(ShapeGet, LentGet<ShapeData>)) {
        sampleSdk = std::make_unique<SampleSdk>();
    }
    ~LentContentsTest() override { ShapeGet = formerGet; }

    /// A new session, with a new ledger and two shapes that SeedShape() made, named "shape" and "other".
    static std::array<YkrHandle, 2> StartAfresh() {
        EXPECT_EQ(Terminate(), YkrStatusSuccess);
        EXPECT_EQ(Initialize(), YkrStatusSuccess);
        return {SeedShape("shape"), SeedShape("other")};
    }

    static YkrHandle NamedShape(const char* name) {
        ShapeData shape;
        shape.Name = Literal(name);
        return Seed(shape);
    }

    /// A shape with a buffer of each kind: texts, an embedded and an optional record, arrays of handles, of records and
    /// of pointers to records, a jagged array, a grid of texts, a datum and an array of texts.
    static YkrHandle SeedShape(const char* name) {
        LabelData labels[] = {{sizeof(LabelData), Literal("first"), {}}, {sizeof(LabelData), Literal("second"), {}}};
        LabelData note{sizeof(LabelData), Literal("note"), {}};
        LabelData* tags[] = {&labels[0], &labels[1]};
        YkrHandle parts[] = {NamedShape("part 1"), NamedShape("part 2")};
        double weights[] = {0.5, 1.5};
        std::uint32_t loopSizes[] = {2};
        std::uint32_t loop[] = {1, 2};
        std::uint32_t* indexes[] = {loop};
        YkrBool loopSenses[] = {1, 0};
        YkrBool* senses[] = {loopSenses};
        char* cells[] = {Literal("a"), Literal("b"), Literal("c"), Literal("d")};
        char* names[] = {Literal("alpha"), Literal("beta")};

        ShapeData shape;
        shape.Name = Literal(name);
        shape.Neighbor = NamedShape("neighbour");
        shape.Title.Text = Literal("title");
        shape.Note = &note;
        shape.PartCount = 2;
        shape.Parts = parts;
        shape.Labels = labels;
        shape.Weights = weights;
        shape.TagCount = 2;
        shape.Tags = tags;
        shape.LoopCount = 1;
        shape.LoopSizes = loopSizes;
        shape.Indexes = indexes;
        shape.Senses = senses;
        shape.Rows = 2;
        shape.Columns = 2;
        shape.Cells = cells;
        shape.ValueType = 1;
        shape.Value = Literal("datum");
        shape.NameCount = 2;
        shape.Names = names;
        return Seed(shape);
    }

private:
    YkrGet<ShapeData>* formerGet;
};

/// The fields of a shape whose buffers a caller may hold references into, as bits.
enum Field : unsigned {
    kName = 1U << 0,
    kTitle = 1U << 1,
    kNote = 1U << 2,
    kParts = 1U << 3,
    kLabels = 1U << 4,
    kWeights = 1U << 5,
    kTags = 1U << 6,
    kRows = 1U << 7,
    kCells = 1U << 8,
    kValue = 1U << 9,
    kNames = 1U << 10,
    kWhole = ~0U, ///< An assignment to the whole shape, which ends every reference into it.
};

struct Write {
    const char* path;
    std::function<void(Shape& shape, YkrHandle other)> write;
    const char* expected;
    /// Those whose references, as HeldReferences takes them, the write may end.
    unsigned reached;
};

/// `other` is a fetched shape of the stand-in named "other", as SeedShape() makes it.
const Write kWrites[] = {
    {"copy-assignment of a standalone wrapper",
     [](Shape& shape, YkrHandle other) { shape = static_cast<const Shape&>(Shape(other)); },
     "other|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kWhole},
    {"copy-assignment from an element of the target",
     [](Shape& shape, YkrHandle /*other*/) { shape = static_cast<const Shape&>(shape.GetParts()[1]); }, nullptr,
     kWhole},
    {"copy-assignment to the wrapper on a handle member",
     [](Shape& shape, YkrHandle other) { shape.GetNeighbor() = static_cast<const Shape&>(Shape(other)); },
     "shape|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|other|1,2", 0},
    {"copy-assignment to an element of a handle array",
     [](Shape& shape, YkrHandle other) { shape.GetParts()[0] = static_cast<const Shape&>(Shape(other)); },
     "shape|title|note|first,second|first,second|alpha,beta|a,b,c,d|other,part 2|neighbour|1,2", 0},
    {"copy-assignment to an element of a record array",
     [](Shape& shape, YkrHandle /*other*/) { shape.GetLabels()[0] = static_cast<const Label&>(Label("x")); },
     "shape|title|note|x,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", 0},
    {"copy-assignment to an element of a pointer array",
     [](Shape& shape, YkrHandle /*other*/) { shape.GetTags()[1] = static_cast<const Label&>(Label("y")); },
     "shape|title|note|first,second|first,y|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", 0},
    {"copy-assignment to an embedded record",
     [](Shape& shape, YkrHandle /*other*/) { shape.GetTitle() = static_cast<const Label&>(Label("t")); },
     "shape|t|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kTitle},
    {"a setter of an optional record", [](Shape& shape, YkrHandle /*other*/) { shape.SetNote(Label("n")); },
     "shape|title|n|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kNote},
    {"move-assignment of a standalone wrapper", [](Shape& shape, YkrHandle other) { shape = Shape(other); },
     "other|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kWhole},
    {"move-assignment to an embedded record", [](Shape& shape, YkrHandle /*other*/) { shape.GetTitle() = Label("m"); },
     "shape|m|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kTitle},
    {"move-assignment of a fetched wrapper to an element of a record array",
     [](Shape& shape, YkrHandle other) { shape.GetLabels()[1] = std::move(Shape(other).GetLabels()[0]); },
     "shape|title|note|first,first|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kLabels},
    {"move-assignment to an element of a handle array",
     [](Shape& shape, YkrHandle other) { shape.GetParts()[1] = Shape(other); },
     "shape|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,other|neighbour|1,2", kParts},
    {"a second fetch", [](Shape& shape, YkrHandle /*other*/) { shape.Fetch(); }, kSeeded, kWhole},
    {"refilling an embedded record", [](Shape& shape, YkrHandle /*other*/) { ResetData(shape.GetTitle()); },
     "shape|-|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kTitle},
    {"a text setter", [](Shape& shape, YkrHandle /*other*/) { shape.SetName("renamed"); },
     "renamed|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kName},
    {"an array setter", [](Shape& shape, YkrHandle /*other*/) { shape.SetParts(ShapeArray()); },
     "shape|title|note||first,second|alpha,beta|a,b,c,d||neighbour|1,2", kParts | kLabels | kWeights},
    {"resizing a record array", [](Shape& shape, YkrHandle /*other*/) { shape.GetLabels().resize(1); },
     "shape|title|note|first|first,second|alpha,beta|a,b,c,d|part 1|neighbour|1,2", kParts | kLabels | kWeights},
    {"resizing a pointer array", [](Shape& shape, YkrHandle /*other*/) { shape.GetTags().resize(3); },
     "shape|title|note|first,second|first,second,-|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kTags},
    {"resizing a row", [](Shape& shape, YkrHandle /*other*/) { shape.GetIndexes(0).resize(3); },
     "shape|title|note|first,second|first,second|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2,0", kRows},
    {"resizing an array of texts", [](Shape& shape, YkrHandle /*other*/) { shape.GetNames().resize(3); },
     "shape|title|note|first,second|first,second|alpha,beta,|a,b,c,d|part 1,part 2|neighbour|1,2", kNames},
    {"an element of an array of texts", [](Shape& shape, YkrHandle /*other*/) { shape.GetNames()[1] = "gamma"; },
     "shape|title|note|first,second|first,second|alpha,gamma|a,b,c,d|part 1,part 2|neighbour|1,2", 0},
    {"a text view on a grid", [](Shape& shape, YkrHandle /*other*/) { shape.Cell(3) = "last"; },
     "shape|title|note|first,second|first,second|alpha,beta|a,b,c,last|part 1,part 2|neighbour|1,2", 0},
    {"a byte through a text view", [](Shape& shape, YkrHandle /*other*/) { shape.GetNames()[0].at(0) = 'A'; },
     "shape|title|note|first,second|first,second|Alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2", kNames},
};

TEST_F(LentContentsTest, EveryWriteGivesTheSdkBackExactlyWhatItLentOnce) {
    for (const Write& write : kWrites) {
        SCOPED_TRACE(write.path);
        const auto [handle, other] = StartAfresh();
        {
            Shape shape(handle);
            ASSERT_EQ(Describe(shape), kSeeded);
            write.write(shape, other);
            if (write.expected)
                EXPECT_EQ(Describe(shape), write.expected);
            else
                EXPECT_EQ(shape.GetName(), "part 2");
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

/// A reference into the buffer of each field of a fetched shape, as a caller may hold one: through the views and
/// element wrappers that the shape hands out, and for texts, the address of the text itself.
struct HeldReferences {
    explicit HeldReferences(Shape& shape)
        : shape(shape), name(DataOf(shape)->Name), title(DataOf(shape)->Title.Text), note(DataOf(shape)->Note),
          part(shape.GetParts()[1]), label(shape.GetLabels()[1]), labelText(DataOf(label)->Text),
          weight(shape.GetWeights()[0]), tag(shape.GetTags()[0]), tagRecord(DataOf(tag)), index(shape.GetIndexes(0)[0]),
          cell(shape.Cell(0).c_str()), value(DataOf(shape)->Value), firstName(shape.GetNames()[0].c_str()) {}

    /// Reads every reference that the write may not end, and writes through those that are writable; each must still
    /// be where the shape keeps that field.
    void ExpectAliveBut(unsigned reached) {
        const ShapeData& data = *DataOf(shape);
        const auto expectText = [](const char* held, const char* now, const char* text) {
            EXPECT_EQ(held, now);
            EXPECT_STREQ(held, text);
        };
        if (~reached & kName) {
            expectText(name, data.Name, "shape");
        }
        if (~reached & kTitle) {
            expectText(title, data.Title.Text, "title");
        }
        if (~reached & kNote) {
            EXPECT_EQ(note, data.Note);
            expectText(note->Text, data.Note->Text, "note");
        }
        if (~reached & kParts) {
            EXPECT_EQ(part.GetName(), "part 2");
        }
        if (~reached & kLabels) {
            EXPECT_EQ(label.GetText(), "second");
            expectText(labelText, data.Labels[1].Text, "second");
        }
        if (~reached & kWeights) {
            weight = 42;
            EXPECT_EQ(data.Weights[0], 42);
        }
        if (~reached & kTags) {
            EXPECT_EQ(tagRecord, data.Tags[0]);
            EXPECT_EQ(tag.GetText(), "first");
        }
        if (~reached & kRows) {
            index = 7;
            EXPECT_EQ(data.Indexes[0][0], 7U);
        }
        if (~reached & kCells) {
            expectText(cell, data.Cells[0], "a");
        }
        if (~reached & kValue) {
            expectText(value, data.Value, "datum");
        }
        if (~reached & kNames) {
            expectText(firstName, data.Names[0], "alpha");
        }
    }

    Shape& shape;
    const char* name;
    const char* title;
    const LabelData* note;
    Shape& part;
    Label& label;
    const char* labelText;
    double& weight;
    Label& tag;
    const LabelData* tagRecord;
    unsigned int& index;
    const char* cell;
    const char* value;
    const char* firstName;
};

TEST_F(LentContentsTest, AWriteLeavesTheBuffersOfEveryOtherFieldWhereTheyAre) {
    for (const Write& write : kWrites) {
        SCOPED_TRACE(write.path);
        const auto [handle, other] = StartAfresh();
        {
            Shape shape(handle);
            HeldReferences held(shape);
            write.write(shape, other);
            held.ExpectAliveBut(write.reached);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

TEST_F(LentContentsTest, ElementWrappersStayThroughAnAssignmentOfAsManyElements) {
    struct Assignment {
        const char* path;
        std::function<void(Shape& shape, ShapeArray& parts, LabelArray& labels, TagArray& tags)> assign;
    };
    const Assignment assignments[] = {
        {"copy",
         [](Shape& shape, ShapeArray& parts, LabelArray& labels, TagArray& tags) {
             shape.GetParts() = parts;
             shape.GetLabels() = labels;
             shape.GetTags() = tags;
         }},
        {"move",
         [](Shape& shape, ShapeArray& parts, LabelArray& labels, TagArray& tags) {
             shape.GetParts() = std::move(parts);
             shape.GetLabels() = std::move(labels);
             shape.GetTags() = std::move(tags);
         }},
        {"setter",
         [](Shape& shape, ShapeArray& parts, LabelArray& /*labels*/, TagArray& /*tags*/) { shape.SetParts(parts); }},
    };
    for (const Assignment& assignment : assignments) {
        SCOPED_TRACE(assignment.path);
        for (const bool fetched : {true, false}) {
            Shape shape(SeedShape("shape"));
            std::optional<Shape> own;
            if (!fetched) { // The same contents, which the library owns.
                own.emplace();
                *own = static_cast<const Shape&>(shape);
            }
            Shape& target = fetched ? shape : *own;
            Shape& part = target.GetParts()[0];
            Label& label = target.GetLabels()[1];
            Label& tag = target.GetTags()[0];
            auto parts = ArrayOf<ShapeArray>(Shape(NamedShape("x")), Shape(NamedShape("y")));
            auto labels = ArrayOf<LabelArray>(Label("x"), Label("y"));
            auto tags = ArrayOf<TagArray>(Label("x"), Label("y"));

            assignment.assign(target, parts, labels, tags);
            EXPECT_EQ(&target.GetParts()[0], &part);
            EXPECT_EQ(part.GetName(), "x"); // The new handle's own structure.
            if (std::string(assignment.path) != "setter") {
                EXPECT_EQ(&target.GetLabels()[1], &label);
                EXPECT_EQ(label.GetText(), "y");
                EXPECT_EQ(&target.GetTags()[0], &tag);
                EXPECT_EQ(tag.GetText(), "x");
            }
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

/// The element wrappers of each kind of array, held across a refetch, and what the entity holds when it comes.
struct HeldElements {
    explicit HeldElements(Shape& shape)
        : changedPart(shape.GetParts()[0]), samePart(shape.GetParts()[1]), label(shape.GetLabels()[1]),
          anchor(label.GetAnchor()), tag(shape.GetTags()[0]) {
        samePart.SetName("kept"); // Not committed: only this wrapper shows it.
    }

    /// The entity with another first part, the text of the second label and its anchor, and the first tag changed.
    static void Change(const Shape& shape, const std::function<void(Shape& edited)>& more = {}) {
        Shape edited = shape;
        edited.GetParts()[0] = Shape(NamedShapeOf("new part"));
        edited.GetLabels()[1] = Label("new label");
        edited.GetLabels()[1].GetAnchor().SetX(5);
        edited.GetTags()[0] = Label("new tag");
        if (more)
            more(edited);
        Seed(*DataOf(edited), shape.GetId());
    }

    static YkrHandle NamedShapeOf(const char* name) {
        ShapeData shape;
        shape.Name = const_cast<char*>(name);
        return Seed(shape);
    }

    /// Each wrapper is still the array's, and shows its slot.
    void ExpectKeptIn(Shape& shape) const {
        EXPECT_EQ(&shape.GetParts()[0], &changedPart);
        EXPECT_EQ(&shape.GetParts()[1], &samePart);
        EXPECT_EQ(&shape.GetLabels()[1], &label);
        EXPECT_EQ(&shape.GetTags()[0], &tag);
        EXPECT_EQ(changedPart.GetName(), "new part"); // Fetched, as a new wrapper on the slot would be.
        EXPECT_EQ(samePart.GetName(), "kept");        // Its handle has not changed, so it keeps what it holds.
        EXPECT_EQ(label.GetText(), "new label");
        EXPECT_EQ(anchor.GetX(), 5);
        EXPECT_EQ(DataOf(tag), DataOf(shape)->Tags[0]);
    }

    Shape& changedPart;
    Shape& samePart;
    Label& label;
    Vector3d& anchor;
    Label& tag;
};

TEST_F(LentContentsTest, ElementWrappersStayThroughARefetchOfAsManyElements) {
    for (const bool fetched : {true, false}) {
        SCOPED_TRACE(fetched ? "fetched" : "the library's own contents");
        std::optional<Shape> shape(SeedShape("shape"));
        std::optional<Shape> own;
        if (!fetched) {
            own.emplace();
            *own = static_cast<const Shape&>(*shape);
        }
        Shape& target = fetched ? *shape : *own;
        {
            const HeldElements held(target);
            HeldElements::Change(target);
            ASSERT_EQ(target.Fetch(), YkrStatusSuccess);
            held.ExpectKeptIn(target);
            EXPECT_EQ(held.tag.GetText(), "new tag");
        }
        {
            // A gap in the new pointers reads as a default record, which goes when the contents go back.
            const HeldElements held(target);
            HeldElements::Change(target, [](Shape& edited) {
                const Detail::ElementBlock gap(Detail::LayoutOf<LabelData>(),
                                               std::exchange(DataOf(edited)->Tags[0], nullptr), 1);
            });
            ASSERT_EQ(target.Fetch(), YkrStatusSuccess);
            held.ExpectKeptIn(target);
            EXPECT_EQ(held.tag.GetText(), Shape(target.GetId()).GetTags()[0].GetText());
        }
        own.reset();
        shape.reset();
        EXPECT_EQ(LedgerFaults(), "");
    }
}

TEST_F(LentContentsTest, ARefetchOfAnotherCountEndsTheElementWrappers) {
    Shape shape(SeedShape("shape"));
    shape.GetParts()[1].SetName("local");
    shape.GetTags()[1] = Label("local");
    HeldElements::Change(shape, [](Shape& edited) {
        edited.GetParts().resize(3);
        edited.GetTags().resize(1);
    });
    ASSERT_EQ(shape.Fetch(), YkrStatusSuccess);
    EXPECT_EQ(shape.GetParts()[0].GetName(), "new part");
    EXPECT_EQ(shape.GetParts()[1].GetName(), "part 2"); // A new wrapper, fetched.
    EXPECT_EQ(shape.GetParts()[2].GetId(), nullptr);
    EXPECT_EQ(shape.GetTags().size(), 1);
    EXPECT_EQ(shape.GetTags()[0].GetText(), "new tag");
    EXPECT_EQ(shape.GetLabels()[1].GetText(), "new label");
}

TEST_F(LentContentsTest, RunningOutOfMemoryInARefetchLeavesTheOldValue) {
    FailEachAllocation(
        [&] {
            Shape shape(SeedShape("shape"));
            const HeldElements held(shape);
            HeldElements::Change(shape, [](Shape& edited) {
                const Detail::ElementBlock gap(Detail::LayoutOf<LabelData>(),
                                               std::exchange(DataOf(edited)->Tags[1], nullptr), 1);
            });
            shape.GetTags()[1];
            try {
                shape.Fetch();
            } catch (const std::bad_alloc&) {
                EXPECT_EQ(held.changedPart.GetName(), "part 1");
                EXPECT_EQ(held.samePart.GetName(), "kept");
                EXPECT_EQ(held.label.GetText(), "second");
                EXPECT_EQ(held.tag.GetText(), "first");
                EXPECT_EQ(shape.GetTags()[1].GetText(), "second");
                EXPECT_EQ(DataOf(held.tag), DataOf(shape)->Tags[0]);
                throw;
            }
            held.ExpectKeptIn(shape);
        },
        [] { EXPECT_EQ(LedgerFaults(), ""); });
}

// ... and gives the SDK back nothing that it lent before: the shape's contents go back only once the write can no
// longer fail, and what goes back is at most what the write itself fetched.
TEST_F(LentContentsTest, RunningOutOfMemoryInATakeOverLeavesTheOldValue) {
    LendingCount<ShapeGet> lending;
    for (const Write& write : kWrites) {
        SCOPED_TRACE(write.path);
        const std::array<YkrHandle, 2> shapes = StartAfresh();
        const YkrHandle handle = shapes[0];
        const YkrHandle other = shapes[1];
        FailEachAllocation(
            [&] {
                Shape shape(handle);
                const std::string before = Describe(shape);
                lending.fetched = lending.givenBack = 0;
                try {
                    write.write(shape, other);
                } catch (const std::bad_alloc&) {
                    EXPECT_EQ(Describe(shape), before);
                    EXPECT_LE(lending.givenBack, lending.fetched);
                    throw;
                }
            },
            [] { EXPECT_EQ(LedgerFaults(), ""); });
    }
}

// A move between a fetched wrapper and a view of a fetched structure readies both sides before the wrapper gives its
// contents back: running out of memory gives nothing back and leaves the value. A view moved into its own cached
// wrapper, which the move ends, is safe too.
TEST_F(LentContentsTest, AMoveBetweenAFetchedWrapperAndAViewGivesBackOnlyOnceItCannotFail) {
    char before[] = "before";
    char main[] = "main";
    char second[] = "second";
    YkrMDDimensionValueData value;
    value.BeforeText = before;
    const YkrHandle valueHandle = Seed(value);
    YkrMDDimensionValueData chamfer;
    chamfer.BeforeText = second;
    YkrMDToleranceSizeValueData size;
    size.MainValue.BeforeText = main;
    size.MainValue.ChamferDimSecondValue = Seed(chamfer);
    const YkrHandle sizeHandle = Seed(size);
    LendingCount<YkrMDDimensionValueGet> lending;
    EXPECT_GT(FailEachAllocation(
                  [&] {
                      MD::Dim::Value target(valueHandle);
                      MD::ToleranceSizeValue owner(sizeHandle);
                      lending.fetched = lending.givenBack = 0;
                      try {
                          target = std::move(owner.GetMainValue());
                      } catch (const std::bad_alloc&) {
                          EXPECT_LE(lending.givenBack, lending.fetched);
                          EXPECT_STREQ(target.GetBeforeText().c_str(), "before");
                          throw;
                      }
                      EXPECT_STREQ(target.GetBeforeText().c_str(), "main");
                  },
                  [] { EXPECT_EQ(LedgerFaults(), ""); }),
              0U);
    {
        MD::ToleranceSizeValue owner(sizeHandle);
        MD::Dim::Value& cached = owner.GetMainValue().GetChamferDimSecondValue();
        cached = std::move(owner.GetMainValue());
    }
    EXPECT_EQ(LedgerFaults(), "");
}

TEST_F(LentContentsTest, WhatWasHandedOutShowsTheStructureOnceItIsTheLibrarys) {
    Shape shape(SeedShape("shape"));
    Label& title = shape.GetTitle();
    Label& note = shape.GetNote();
    Label& label = shape.GetLabels()[1];
    Label& tag = shape.GetTags()[0];
    Shape& part = shape.GetParts()[0];
    UTF8StringArray& names = shape.GetNames();
    UTF8StringRef name = names[1];
    UTF8StringRef cell = shape.Cell(2);
    UnsignedLongArray& indexes = shape.GetIndexes(0);

    shape.SetName("renamed");

    EXPECT_EQ(title.GetText(), "title");
    EXPECT_EQ(note.GetText(), "note");
    EXPECT_EQ(label.GetText(), "second");
    EXPECT_EQ(tag.GetText(), "first");
    EXPECT_EQ(part.GetName(), "part 1");
    EXPECT_EQ(UTF8String(name), "beta");
    EXPECT_EQ(UTF8String(cell), "c");
    EXPECT_EQ(indexes[1], 2U);
    part = static_cast<const Shape&>(Shape(NamedShape("new part")));
    label = static_cast<const Label&>(Label("new label"));
    name = "new name";
    cell = "new cell";
    EXPECT_EQ(Describe(shape), "renamed|title|note|first,new label|first,second|alpha,new name|a,b,new cell,d|new "
                               "part,part 2|neighbour|1,2");
}

TEST_F(LentContentsTest, ATextViewSeesWhatAnotherPathWroteIntoItsSlot) {
    struct FollowUp {
        const char* path;
        std::function<void(UTF8StringRef& kept)> write;
        std::string expected; ///< The bytes of the field, its terminator and any padding included.
    };
    const FollowUp followUps[] = {
        {"assignment of the former length", [](UTF8StringRef& kept) { kept = "bcdef"; }, std::string("bcdef\0", 6)},
        {"resizing to the former length", [](UTF8StringRef& kept) { kept.resize(5); }, std::string("ab\0\0\0\0", 6)},
    };
    const YkrHandle handle = SeedShape("shape");
    for (const FollowUp& followUp : followUps) {
        SCOPED_TRACE(followUp.path);
        UTF8StringArray own;
        own.resize(1);
        Shape shape(handle);
        for (UTF8StringArray* names : {&own, &shape.GetNames()}) {
            (*names)[0] = "hello";
            UTF8StringRef kept = (*names)[0];
            (*names)[0] = "ab";
            EXPECT_EQ(kept.size(), 2U);
            followUp.write(kept);
            EXPECT_EQ(std::string((*names)[0].c_str(), followUp.expected.size()), followUp.expected);
            EXPECT_EQ(kept.size(), 5U);
        }
    }
}

// An assignment of as many labels as there are changes no count, so the weights, which share the count, are neither
// resized nor written: a reference into them must stay where the shape keeps them.
TEST_F(LentContentsTest, AnAssignmentOfAsManyElementsLeavesTheArraysOnTheSameCountWhereTheyAre) {
    Shape shape(SeedShape("shape"));
    double& weight = shape.GetWeights()[0];
    const double* const weights = DataOf(shape)->Weights;

    shape.GetLabels() = ArrayOf<LabelArray>(Label("x"), Label("y"));
    EXPECT_EQ(DataOf(shape)->Weights, weights);
    weight = 42;
    EXPECT_EQ(shape.GetWeights()[0], 42);
}

// A setter that runs out of memory leaves the old value, also when the array keeps its element wrappers and one of
// them fetches the entity that came into its slot.
TEST_F(LentContentsTest, RunningOutOfMemoryInAnAssignmentOfAsManyHandlesLeavesTheOldElements) {
    const YkrHandle handle = SeedShape("shape");
    const auto others = ArrayOf<ShapeArray>(Shape(NamedShape("x")), Shape(NamedShape("y")));
    FailEachAllocation([&] {
        Shape shape(handle);
        Shape& part = shape.GetParts()[0];
        try {
            shape.SetParts(others);
        } catch (const std::bad_alloc&) {
            EXPECT_EQ(Joined(shape.GetParts(), [](const Shape& part) { return TextOf(part.GetName()); }),
                      "part 1,part 2");
            EXPECT_EQ(part.GetName(), "part 1");
            EXPECT_EQ(part.GetId(), DataOf(shape)->Parts[0]);
            throw;
        }
        EXPECT_EQ(part.GetName(), "x");
    });
}

// What the kept wrappers of an assignment of as many handles fetched goes back to the SDK, not to the heap, when a
// later fetch fails with an exception before anything has changed; the ledger sees it at the end.
TEST_F(LentContentsTest, WhatWasFetchedForKeptElementsGoesBackWhenALaterFetchThrows) {
    Shape shape(SeedShape("shape"));
    Shape& first = shape.GetParts()[0];
    Shape& second = shape.GetParts()[1];
    const auto others = ArrayOf<ShapeArray>(Shape(NamedShape("x")), Shape(NamedShape("y")));
    static int fetches = 0;
    const auto get = Stub<ShapeGet>([](YkrHandle entity, ShapeData* data) {
        if (entity && ++fetches == 2)
            throw std::bad_alloc();
        return LentGet<ShapeData>(entity, data);
    });
    EXPECT_THROW(shape.SetParts(others), std::bad_alloc);
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(first.GetName(), "part 1");
    EXPECT_EQ(second.GetName(), "part 2");
}

// A wrapper kept on a pointer slot that an assignment of as many elements leaves null shows a record in that slot, so
// that what is written through it reaches the structure.
TEST_F(LentContentsTest, AWriteThroughAnElementKeptOnAGapReachesTheStructure) {
    LabelData* gaps[] = {nullptr};
    ShapeData gapped;
    gapped.TagCount = 1;
    gapped.Tags = gaps;
    const Shape source(Seed(gapped));

    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "move" : "copy");
        Shape shape;
        shape.GetTags() = ArrayOf<TagArray>(Label("before"));
        Label& tag = shape.GetTags()[0];
        shape.GetTags() = source.GetTags();
        ASSERT_EQ(&shape.GetTags()[0], &tag);

        if (moved)
            tag = Label("after");
        else
            tag = static_cast<const Label&>(Label("after"));
        EXPECT_EQ(tag.GetText(), "after");
        ASSERT_NE(DataOf(shape)->Tags[0], nullptr);
        EXPECT_STREQ(DataOf(shape)->Tags[0]->Text, "after");
    }
}

// Contents that were written into while lent are freed here, each buffer once, when the SDK has stopped before
// their wrapper goes: the sanitizers see a buffer freed twice or left behind.
TEST_F(LentContentsTest, WrittenContentsAreFreedHereOnceAfterTheSdkStopped) {
    auto shape = std::make_unique<Shape>(SeedShape("shape"));
    shape->SetName("renamed");
    shape->GetLabels().resize(1);
    shape->GetNames()[1] = "gamma";
    shape->GetTags()[0] = static_cast<const Label&>(Label("tag"));
    EXPECT_EQ(Terminate(), YkrStatusSuccess);
    shape.reset();
    EXPECT_EQ(Initialize(), YkrStatusSuccess);
}

} // namespace
} // namespace Ykr::Test

namespace Ykr::Test {
namespace {

std::string Numbers(const UnsignedLongArray& values) {
    return Joined(values, [](unsigned int value) { return std::to_string(value); });
}
std::string Flags(const BoolArray& values) {
    return Joined(values, [](signed char value) { return std::to_string(value); });
}

/// The loops of a section face: its curve indexes, then its orientations, loop after loop.
std::string Loops(const HLR::SectionFace& face) {
    std::string loops;
    for (unsigned int loop = 0; loop < face.GetNbLoop(); ++loop)
        loops += (loop == 0 ? "" : "/") + Numbers(face.GetCurveIndexes(loop));
    loops += '|';
    for (unsigned int loop = 0; loop < face.GetNbLoop(); ++loop)
        loops += (loop == 0 ? "" : "/") + Flags(face.GetCurveOrientations(loop));
    return loops;
}

/// A hidden-line result with one section face of two loops, of sizes 2 and 3, every orientation 1.
YkrHandle SeedHiddenLines() {
    std::uint32_t sizes[] = {2, 3};
    std::uint32_t first[] = {0, 1};
    std::uint32_t second[] = {2, 3, 4};
    std::uint32_t* indexes[] = {first, second};
    YkrBool firstSenses[] = {1, 1};
    YkrBool secondSenses[] = {1, 1, 1};
    YkrBool* senses[] = {firstSenses, secondSenses};
    YkrHLRSectionFaceData face;
    face.LoopCount = 2;
    face.LoopSizes = sizes;
    face.CurveIndexes = indexes;
    face.CurveOrientations = senses;
    YkrHLRRepresentationItemData item;
    item.SectionFaceCount = 1;
    item.SectionFaces = &face;
    return Seed(item);
}

UnsignedLongArray Indexes(std::initializer_list<unsigned int> values) {
    UnsignedLongArray array;
    array.assign(values.begin(), static_cast<unsigned int>(values.size()));
    return array;
}
BoolArray Senses(std::initializer_list<signed char> values) {
    BoolArray array;
    array.assign(values.begin(), static_cast<unsigned int>(values.size()));
    return array;
}

// A write that copies the lent buffers of a record reads the rest of the record as it stands,
// so that the lengths of the rows, which an earlier write made the library's, are there for it.
TEST_F(LentContentsTest, AWriteReadsTheFieldsThatAnEarlierWriteMadeTheLibrarys) {
    struct Case {
        const char* path;
        std::function<void(HLR::SectionFace& face)> first;
        std::function<void(HLR::SectionFace& face)> second;
        const char* expected;
    };
    const Case faceCases[] = {
        {"curve indexes assigned, then orientations resized",
         [](HLR::SectionFace& face) {
             face.GetCurveIndexes(0) = Indexes({7, 8});
         },
         [](HLR::SectionFace& face) { face.GetCurveOrientations(1).resize(5); }, "7,8/2,3,4,0,0|1,1/1,1,1,0,0"},
        {"orientations assigned, then curve indexes resized",
         [](HLR::SectionFace& face) {
             face.GetCurveOrientations(0) = Senses({0, 1});
         },
         [](HLR::SectionFace& face) { face.GetCurveIndexes(1).resize(4); }, "0,1/2,3,4,0|0,1/1,1,1,0"},
        {"a row resized, then the other row of its loop assigned",
         [](HLR::SectionFace& face) { face.GetCurveIndexes(1).resize(2); },
         [](HLR::SectionFace& face) {
             face.GetCurveOrientations(1) = Senses({0, 0});
         },
         "0,1/2,3|1,1/0,0"},
    };
    for (const Case& test : faceCases) {
        SCOPED_TRACE(test.path);
        {
            const HLR::RepresentationItem item(SeedHiddenLines());
            HLR::SectionFaceArray faces = item.GetSectionFaces();
            HLR::SectionFace& face = faces[0];
            ASSERT_EQ(Loops(face), "0,1/2,3,4|1,1/1,1,1");
            test.first(face);
            test.second(face);
            EXPECT_EQ(Loops(face), test.expected);
            EXPECT_EQ(face.GetLoopSize(1), Numbers(face.GetCurveIndexes(1)).size() / 2 + 1);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }

    // The same kind on the sample shape, whose contents are the wrapper's own record: one loop of two.
    const auto loops = [](const Shape& shape) {
        return Numbers(shape.GetIndexes(0)) + '|' + Flags(shape.GetSenses(0));
    };
    const struct {
        const char* path;
        std::function<void(Shape& shape)> write;
        const char* expected;
    } shapeCases[] = {
        {"indexes assigned, then senses resized",
         [](Shape& shape) {
             shape.GetIndexes(0) = Indexes({5, 6});
             shape.GetSenses(0).resize(3);
         },
         "5,6,0|1,0,0"},
        {"senses assigned, then indexes resized",
         [](Shape& shape) {
             shape.GetSenses(0) = Senses({0, 1});
             shape.GetIndexes(0).resize(1);
         },
         "1|0"},
        {"a text set, then a row resized",
         [](Shape& shape) {
             shape.SetName("renamed");
             shape.GetSenses(0).resize(3);
         },
         "1,2,0|1,0,0"},
        {"a row assigned, then the whole wrapper refetched",
         [](Shape& shape) {
             shape.GetIndexes(0) = Indexes({5, 6});
             shape.Fetch();
         },
         "1,2|1,0"},
    };
    for (const auto& test : shapeCases) {
        SCOPED_TRACE(test.path);
        const auto [handle, other] = StartAfresh();
        {
            Shape shape(handle);
            test.write(shape);
            EXPECT_EQ(loops(shape), test.expected);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

// Growing a text array copies its pointers without touching the texts, so the library's own padded text stays, and
// with it the size that its view made.
TEST_F(LentContentsTest, APaddedTextKeepsItsSizeWhenItsLentListGrows) {
    char ab[] = "ab";
    char cd[] = "cd";
    char* texts[] = {ab, cd};
    YkrMDFCFDraftingRowData seeded;
    seeded.TextCount = 2;
    seeded.TextsInBoxes = texts;
    {
        MD::FCF::DraftingRow row(Seed(seeded));
        UTF8StringArray& boxes = row.GetTextsInBoxes();
        UTF8StringRef view = boxes[0];
        view.resize(5);
        view[3] = 'x';
        boxes.resize(3);
        EXPECT_EQ(view.size(), 5U);
        EXPECT_EQ(view.at(3), 'x');
        EXPECT_EQ(std::string(boxes[0].c_str(), 6), std::string("ab\0x\0\0", 6));
        EXPECT_EQ(Joined(static_cast<const UTF8StringArray&>(boxes), TextOf), "ab,cd,");
    }
    EXPECT_EQ(LedgerFaults(), "");
}

// A copy of a lent block whose records hold buffers of the library's takes those buffers over as they are, at any
// depth, on growth and shrink, and the block goes back as lent.
TEST_F(LentContentsTest, ACopyOfALentBlockKeepsTheBuffersThatTheLibraryPutInIt) {
    struct Case {
        const char* path;
        /// Makes a buffer the library's and gives its address.
        std::function<const void*(Shape& shape)> write;
        std::function<void(Shape& shape)> copy;
        /// Where the shape holds that buffer now.
        std::function<const void*(Shape& shape)> held;
        const char* expected;
    };
    const auto name = [](Shape& shape) -> const void* { return DataOf(shape)->Names[0]; };
    const auto label = [](Shape& shape) -> const void* { return DataOf(shape)->Labels[0].Text; };
    const auto tag = [](Shape& shape) -> const void* { return DataOf(shape)->Tags[0]->Text; };
    const Case cases[] = {
        {"a text of a text array that grows",
         [&](Shape& shape) {
             shape.GetNames()[0] = "padded";
             return name(shape);
         },
         [](Shape& shape) { shape.GetNames().resize(3); }, name,
         "shape|title|note|first,second|first,second|padded,beta,|a,b,c,d|part 1,part 2|neighbour|1,2"},
        {"a text of a text array that shrinks",
         [&](Shape& shape) {
             shape.GetNames()[0] = "padded";
             return name(shape);
         },
         [](Shape& shape) { shape.GetNames().resize(1); }, name,
         "shape|title|note|first,second|first,second|padded|a,b,c,d|part 1,part 2|neighbour|1,2"},
        {"a text in a record of a record array that grows",
         [&](Shape& shape) {
             shape.GetLabels()[0] = static_cast<const Label&>(Label("x"));
             return label(shape);
         },
         [](Shape& shape) { shape.GetLabels().resize(3); }, label,
         "shape|title|note|x,second,-|first,second|alpha,beta|a,b,c,d|part 1,part 2,-|neighbour|1,2"},
        {"a text in a record of an array that an array on its count resizes",
         [&](Shape& shape) {
             shape.GetLabels()[0] = static_cast<const Label&>(Label("x"));
             return label(shape);
         },
         [](Shape& shape) { shape.GetWeights().resize(3); }, label,
         "shape|title|note|x,second,-|first,second|alpha,beta|a,b,c,d|part 1,part 2,-|neighbour|1,2"},
        {"a text in a record that a slot of a pointer array leads to, as the array grows",
         [&](Shape& shape) {
             shape.GetTags()[0] = static_cast<const Label&>(Label("y"));
             return tag(shape);
         },
         [](Shape& shape) { shape.GetTags().resize(3); }, tag,
         "shape|title|note|first,second|y,second,-|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2"},
        {"a text in a record that a slot leads to, as the array shrinks",
         [&](Shape& shape) {
             shape.GetTags()[0] = static_cast<const Label&>(Label("y"));
             return tag(shape);
         },
         [](Shape& shape) { shape.GetTags().resize(1); }, tag,
         "shape|title|note|first,second|y|alpha,beta|a,b,c,d|part 1,part 2|neighbour|1,2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        const YkrHandle handle = StartAfresh()[0];
        {
            Shape shape(handle);
            const void* const buffer = test.write(shape);
            test.copy(shape);
            EXPECT_EQ(test.held(shape), buffer);
            EXPECT_EQ(Describe(shape), test.expected);
        }
        EXPECT_EQ(LedgerFaults(), "");

        // Running out of memory in the copy leaves everything as it was.
        FailEachAllocation(
            [&] {
                Shape shape(handle);
                const void* const buffer = test.write(shape);
                const std::string before = Describe(shape);
                try {
                    test.copy(shape);
                } catch (const std::bad_alloc&) {
                    EXPECT_EQ(Describe(shape), before);
                    EXPECT_EQ(test.held(shape), buffer);
                    throw;
                }
            },
            [] { EXPECT_EQ(LedgerFaults(), ""); });
    }

    // Rows that the library made its own, in a record of a lent array of records, as that array grows.
    {
        const HLR::RepresentationItem item(SeedHiddenLines());
        HLR::SectionFaceArray faces = item.GetSectionFaces();
        faces[0].GetCurveIndexes(0) = Indexes({7, 8});
        const unsigned int* const row = &faces[0].GetCurveIndexes(0)[0];
        faces.resize(2);
        EXPECT_EQ(&faces[0].GetCurveIndexes(0)[0], row);
        EXPECT_EQ(Loops(faces[0]), "7,8/2,3,4|1,1/1,1,1");
    }
    EXPECT_EQ(LedgerFaults(), "");
}

} // namespace
} // namespace Ykr::Test
