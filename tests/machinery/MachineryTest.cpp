/*
 * Exercises the wrapper classes Label, Shape, their arrays and ChainedBuffer against sampleSdk,
 * which counts fetches and releases and notes the last owner passed to a commit. Tests commonly
 * commit a shape through NewShape, wrap the returned handle again and compare what the wrapper
 * shows with the raw struct or handle reached through DataOf and CellOf. The shared themes are who
 * frees fetched memory, how ownership is tracked by handle, how views and cached wrappers follow
 * their source, and what remains after a failed allocation.
 */
#include "machinery/Samples.h"
#include "support/Allocations.h"
#include "support/Contract.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Ykr::Test {

YKR_DEFINE_VALUE(Label)
YKR_DEFINE_ENTITY(Shape)

namespace {

using testing::ElementsAre;

class MachineryTest : public SdkTest {
protected:
    // GoogleTest builds a new fixture for each test, so the counters and stored shapes of one test
    // do not reach the next.
    MachineryTest() { sampleSdk = std::make_unique<SampleSdk>(); }

    // The neighbour is written into the struct as a raw handle, so no wrapper for it is involved.
    // Only the committed handle outlives the local shape, and callers wrap it again to read the
    // contents back.
    static YkrHandle NewShape(const char* name, YkrHandle neighbor = nullptr) {
        Shape shape;
        shape.SetName(name);
        DataOf(shape)->Neighbor = neighbor;
        shape.Commit();
        return shape.GetId();
    }
};

INSTANTIATE_TEST_SUITE_P(Samples, ValueContract,
                         testing::Values(ValueClass<Label, LabelData>(), EntityClass<Shape, ShapeData>(Kind::Editable)),
                         ClassName);

// Two sets of contents are fetched for the first shape, one on construction and one by Fetch. The
// refetch hands back the first and the end of the scope the second, giving 2. The copy adds no
// release, because it must not give back contents it did not fetch.
TEST_F(MachineryTest, FetchedContentsGoBackOnceAndAreFreedHereAfterUnload) {
    const YkrHandle handle = NewShape("a");
    {
        Shape shape(handle);
        const Shape copy = shape;
        shape.Fetch();
        EXPECT_EQ(sampleSdk->releases, 1);
    }
    EXPECT_EQ(sampleSdk->releases, 2);
    {
        // This wrapper still holds fetched contents when the SDK is unloaded, so its destructor
        // has to free them without calling the SDK, and the count stays at 2.
        const Shape survivor(handle);
        Unload();
    }
    EXPECT_EQ(sampleSdk->releases, 2);
}

TEST_F(MachineryTest, DefaultsAndEmptyTexts) {
    Shape shape(nullptr);
    EXPECT_EQ(shape.GetStatus(), -102);
    EXPECT_EQ(Label().GetText(), "default");
    // A Label embedded in a shape shows the null text of the shape's own data, not the "default"
    // that a standalone Label starts with.
    EXPECT_TRUE(shape.GetTitle().GetText().is_null());
    // The note is an optional pointer, unlike the embedded title. Reading it while it is null
    // throws status -105 instead of returning an empty label.
    EXPECT_EQ(ThrownStatus([&] { shape.GetNote(); }), -105);
    shape.SetName("");
    EXPECT_EQ(shape.GetName(), "");
    // An empty name is kept as set in the object itself, but copying the object turns it into a
    // null text.
    EXPECT_TRUE(Shape(shape).GetName().is_null());
    // The cast to a const reference selects copy assignment; the bare temporary would select move
    // assignment.
    shape = static_cast<const Shape&>(Shape(NewShape("a")));
    EXPECT_EQ(shape.GetStatus(), -102) << "copy assignment leaves the status alone";
}

TEST_F(MachineryTest, TheOwnerGoesWithACopyAndStaysThroughAssignment) {
    const Shape first{Entity(FakeHandle(71))};
    Shape second{Entity(FakeHandle(72))};
    Shape(first).Commit();
    EXPECT_EQ(sampleSdk->lastOwner, FakeHandle(71));
    // The source is a temporary, so this is a move assignment. It brings over contents but not the
    // owner: the commit below still reports 72, not 71.
    second = Shape(first);
    second.Commit();
    EXPECT_EQ(sampleSdk->lastOwner, FakeHandle(72));
    EXPECT_FALSE(second.HasOwnership());
}

TEST_F(MachineryTest, TheRegistryGetsBackExactlyWhatWasTaken) {
    // An array element answers HasOwnership by looking up whatever handle its cell holds, which
    // makes it a probe that registers nothing itself.
    auto probe = ArrayOf<EntityArray>(Entity(FakeHandle(1)));
    const Entity other(FakeHandle(2));
    {
        Entity entity(FakeHandle(1));
        entity.ReleaseOwnership();
        EXPECT_FALSE(Entity(entity).HasOwnership());
        // Constructing from the raw handle claims ownership again after the release above. The
        // claim outlasts this temporary while the first entity is still registered, as the probe
        // shows next.
        EXPECT_TRUE(Entity(FakeHandle(1)).HasOwnership());
        EXPECT_TRUE(probe[0].HasOwnership());
        *CellOf(entity) = FakeHandle(2);
    }
    // The entity registered as 1, but its cell read 2 when it was destroyed. It has to take back
    // the handle it registered, so 1 is gone and the separate registration of 2 remains.
    EXPECT_FALSE(probe[0].HasOwnership());
    EXPECT_TRUE(other.HasOwnership());

    // Handles packed tightly, spaced like pointers, and each on a page of addresses of its own.
    constexpr std::uintptr_t kBase = 1 << 20;
    for (const std::uintptr_t spacing : {1, 8, 16, 40'000}) {
        SCOPED_TRACE(spacing);
        std::vector<std::optional<Entity>> many(5000);
        for (std::size_t index = 0; index < many.size(); ++index)
            many[index].emplace(FakeHandle(kBase + spacing * index));
        // Removing each even index leaves gaps between live handles, so a removal that disturbed
        // an adjacent entry would show up in the check that follows. Optionals allow single
        // entities to be destroyed while the vector stays in place.
        for (std::size_t index = 0; index < many.size(); index += 2)
            many[index].reset();
        for (std::size_t index = 0; index < many.size(); ++index) {
            *CellOf(probe[0]) = FakeHandle(kBase + spacing * index);
            ASSERT_EQ(probe[0].HasOwnership(), index % 2 == 1) << index;
        }
        many[1]->ReleaseOwnership();
        *CellOf(probe[0]) = FakeHandle(kBase + spacing);
        EXPECT_FALSE(probe[0].HasOwnership());
    }
}

TEST_F(MachineryTest, TheRegistryKeepsClassesApartAndStartsAfreshOnceEmpty) {
    const YkrHandle handle = FakeHandle(1 << 20);
    {
        const Entity entity(handle);
        const Shape shape(handle);
        // Both wrappers hold the same handle value, yet releasing it for Entity must not affect
        // Shape, since ownership is kept per class.
        entity.ReleaseOwnership();
        EXPECT_FALSE(entity.HasOwnership());
        EXPECT_TRUE(shape.HasOwnership());
    }
    // The registry grows, runs empty and is filled again.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::optional<Entity>> many(3000);
        // Adding the round shifts each handle by one, so the second filling uses 40001, 80001 and
        // so on, where the first used 40000, 80000. Entries left over from the first round
        // therefore cannot make the second pass.
        for (std::size_t index = 0; index < many.size(); ++index)
            many[index].emplace(FakeHandle((index + 1) * 40'000 + round));
        for (std::size_t index = 0; index < many.size(); ++index)
            ASSERT_TRUE(many[index]->HasOwnership()) << index;
    }
    // This handle had its ownership released at the start of the test. That mark must be gone once
    // no entity holds the handle.
    EXPECT_TRUE(Entity(handle).HasOwnership());
}

TEST_F(MachineryTest, RegisteringSurvivesRunningOutOfMemory) {
    for (const std::uintptr_t spacing : {1, 40'000}) { // Pages that grow, and a table of pages that grows.
        SCOPED_TRACE(spacing);
        std::vector<Entity> many;
        // Reserving up front, with clear keeping the capacity, means the vector itself never
        // allocates inside the attempts, so the failures hit the registering of entities.
        many.reserve(2000);
        FailEachAllocation(
            [&] {
                many.clear();
                for (std::uintptr_t index = 0; index < 2000; ++index)
                    many.emplace_back(FakeHandle((1 << 20) + spacing * index));
            },
            [&] {
                for (const Entity& entity : many)
                    ASSERT_TRUE(entity.HasOwnership());
                // After a failed attempt many.size() is the index whose registration did not
                // complete. Registering that same handle now has to work, so the failure may not
                // leave a half-made entry behind.
                const Entity next(FakeHandle((1 << 20) + spacing * many.size()));
                EXPECT_TRUE(next.HasOwnership());
            });
        EXPECT_EQ(many.size(), 2000U);
    }
}

TEST_F(MachineryTest, AssigningToAViewWritesThrough) {
    const YkrHandle handle = NewShape("a");
    Shape shape;
    // Labels and parts share one element count, so assigning two labels also makes room for the
    // part written at index 1 below.
    shape.GetLabels() = ArrayOf<LabelArray>(Label("x"), Label("y"));
    shape.GetLabels() = ArrayOf<LabelArray>(Label("p"), Label("q"));
    shape.GetParts()[1] = Shape(handle);
    shape.GetTitle() = Label("title");
    // Two views are chained here: the anchor lies inside the title, which lies inside the shape's
    // struct, and the write has to reach that struct.
    shape.GetTitle().GetAnchor() = Vector3d(1, 2, 3);
    const ShapeData& data = *DataOf(shape);
    EXPECT_STREQ(data.Labels[0].Text, "p");
    EXPECT_EQ(data.Parts[1], handle);
    EXPECT_EQ(shape.GetParts()[1].GetName(), "a");
    EXPECT_STREQ(data.Title.Text, "title");
    EXPECT_EQ(data.Title.Anchor.Z, 3);
}

TEST_F(MachineryTest, AnArgumentMayBelongToItsTarget) {
    const YkrHandle last = NewShape("last");
    Shape shape(NewShape("first", NewShape("second", NewShape("third", last))));
    // The source is a wrapper cached inside the target, so the assignment must secure the new
    // value before it drops the old contents. The chain runs first, second, third, last; this line
    // and the next advance to "third".
    shape = shape.GetNeighbor();
    shape = std::move(shape.GetNeighbor());
    EXPECT_EQ(shape.GetName(), "third");
    // The part refers to "last", the neighbour of "third". The following two calls pass the shape
    // its own part array and neighbour, which must leave both unchanged for the final move.
    shape.SetParts(ArrayOf<ShapeArray>(shape.GetNeighbor()));
    shape.SetParts(shape.GetParts());
    shape.SetNeighbor(shape.GetNeighbor());
    shape = std::move(shape.GetParts()[0]);
    EXPECT_EQ(shape.GetId(), last);
    EXPECT_EQ(shape.GetName(), "last");
}

TEST_F(MachineryTest, MovedFromObjectsServeTheStandardAlgorithms) {
    std::vector<Shape> shapes;
    for (const char* name : {"c", "a", "b"})
        shapes.emplace_back(NewShape(name));
    std::sort(shapes.begin(), shapes.end(), [](auto& x, auto& y) { return x.GetName()[0] < y.GetName()[0]; });
    shapes.erase(shapes.begin());
    const Shape taken = std::move(shapes[0]);
    EXPECT_FALSE(shapes[0]);
    // A moved-from shape converts to false but can still be assigned to, which std::sort and
    // vector::erase rely on as well.
    shapes[0] = shapes[1];
    EXPECT_EQ(taken.GetName(), "b");
    EXPECT_EQ(shapes[0].GetName(), "c");

    auto labels = ArrayOf<LabelArray>(Label("x"), Label("y"));
    // The elements are views on array slots. The temporary inside std::swap must therefore hold a
    // value of its own; if it still viewed slot 0, both slots would end up as "y".
    std::swap(labels[0], labels[1]);
    EXPECT_STREQ(ElementsOf(labels)[0].Text, "y");
    EXPECT_STREQ(ElementsOf(labels)[1].Text, "x");
}

TEST_F(MachineryTest, ASecondViewFollowsAndOutlivesItsSource) {
    auto shape = std::make_unique<Shape>();
    auto owning = std::make_unique<LabelArray>();
    // Both views are taken while the arrays are still empty. They see the label assigned later and
    // keep it alive after the shape and the owning array are destroyed.
    const LabelArray ofMember = shape->GetLabels();
    const LabelArray ofOwner = *owning;
    shape->GetLabels() = *owning = ArrayOf<LabelArray>(Label("x"));
    shape.reset();
    owning.reset();
    EXPECT_EQ(ofMember.at(0).GetText(), "x");
    EXPECT_EQ(ofOwner.at(0).GetText(), "x");
    EXPECT_EQ(OutOfRangeMessage([&] { ofOwner.at(1); }), "out of range interface array");
}

TEST_F(MachineryTest, ArraysOnOneCountAreResizedTogether) {
    Shape shape;
    shape.GetLabels() = ArrayOf<LabelArray>(Label("x"));
    shape.GetLabels()[0].GetAnchor().SetX(1);
    // Growing the parts from 1 to 3 also grows the labels: the first keeps its anchor, and the new
    // ones have their struct sizes filled in. Weights was never allocated and stays null.
    shape.GetParts().resize(3);
    EXPECT_EQ(shape.GetLabels()[0].GetAnchor().GetX(), 1);
    EXPECT_EQ(DataOf(shape)->Labels[2].Anchor.StructSize, 32);
    EXPECT_EQ(DataOf(shape)->Weights, nullptr);

    ShapeData& data = *DataOf(shape);
    data.LoopCount = 1;
    data.LoopSizes = SdkArray({1U});
    data.Indexes = SdkArray({SdkArray({7U})});
    data.Senses = SdkArray({SdkArray<YkrBool>({1})});
    // Rows of Indexes and Senses share the length in LoopSizes, so this resize extends the sense
    // row {1} to {1, 0}.
    shape.GetIndexes(0).resize(2);
    EXPECT_THAT(ValuesIn(shape.GetSenses(0)), ElementsAre(1, 0));
    EXPECT_EQ(OutOfRangeMessage([&] { shape.GetIndexes(1); }), "Out of range");

    shape.GetTags().resize(2);
    // Tags is an array of pointers, so a resize has to allocate a struct behind each new entry and
    // fill in its size.
    EXPECT_EQ(data.Tags[1]->StructSize, sizeof(LabelData));
    EXPECT_THROW(shape.GetTags().at(-1), std::out_of_range);
    EXPECT_THROW(shape.GetTags().resize(-1), std::length_error);
}

TEST_F(MachineryTest, ReferencesSurviveARefetchAndShowTheNewContents) {
    Shape editor(NewShape("a", NewShape("old")));
    editor.SetNote(Label("old"));
    editor.Commit();
    Shape shape(editor.GetId());
    // These references point to wrappers cached inside the shape. A refetch must update those
    // wrappers in place, because replacing them would leave the references dangling.
    const Vector3d& anchor = shape.GetNote().GetAnchor();
    const Label& note = shape.GetNote();
    const Shape& neighbor = shape.GetNeighbor();
    const ShapeArray& parts = shape.GetParts();

    editor.GetNote().GetAnchor().SetX(5);
    editor.SetNeighbor(Shape(NewShape("new")));
    editor.GetParts().resize(2);
    editor.Commit();
    shape.Fetch();
    EXPECT_EQ(anchor.GetX(), 5);
    EXPECT_EQ(neighbor.GetName(), "new");
    EXPECT_EQ(parts.size(), 2U);

    shape.GetNeighbor() = Shape(NewShape("mine"));
    const int fetches = sampleSdk->fetches;
    // Refetching the shape costs exactly one SDK fetch, so the cached neighbour is not fetched
    // along with it and keeps the shape just assigned to it.
    shape.Fetch();
    EXPECT_EQ(sampleSdk->fetches, fetches + 1);
    EXPECT_EQ(neighbor.GetName(), "mine");

    *CellOf(shape) = FakeHandle(999);
    // The unknown handle is written straight into the cell. The failed fetch must leave the former
    // contents in place, so the note still reads "old".
    EXPECT_EQ(shape.Fetch(), kSdkFailure);
    EXPECT_EQ(note.GetText(), "old");
    *CellOf(shape) = NewShape("without a note");
    shape.Fetch();
    // The new contents have no note, so the cached wrapper falls back to an empty one and the
    // reference stays usable.
    EXPECT_TRUE(note.GetText().is_null());
}

TEST_F(MachineryTest, AConversionSharesTheCellAndKeepsTheLastHandle) {
    const YkrHandle first = NewShape("a");
    const YkrHandle second = NewShape("b");
    auto shape = std::make_unique<Shape>(first);
    Entity assigned(second);
    assigned = *shape;
    EXPECT_EQ(shape->GetId(), first);
    EXPECT_EQ(assigned.GetId(), first);

    // The converted entity shares the cell of the shape, so it follows the assignment on the next
    // line to the second handle and keeps that handle once the shape is destroyed.
    const Entity converted = *shape;
    *shape = Shape(second);
    shape.reset();
    EXPECT_EQ(converted.GetId(), second);
    // The array is a temporary that dies at the end of this statement, so the entity must keep the
    // element's handle on its own.
    const Entity ofElement = ArrayOf<ShapeArray>(Shape(first))[0];
    EXPECT_EQ(ofElement.GetId(), first);
}

// Matches the signature that ReceiveList expects of a release function: it counts the call and
// puts the block, with its element count, in the charge of a local ElementBlock.
YkrStatus ReleaseLabels(std::uint32_t* count, LabelData** labels) {
    ++sampleSdk->releases;
    const Detail::ElementBlock released(Detail::LayoutOf<LabelData>(), *labels, *count);
    return YkrStatusSuccess;
}

// Each call allocates a new block with one label, so each successful call owes exactly one
// release.
YkrStatus FillLabels(std::uint32_t* count, LabelData** labels) {
    *count = 1;
    *labels = SdkArray({LabelData{sizeof(LabelData), SdkText("x"), {}}});
    return YkrStatusSuccess;
}

TEST_F(MachineryTest, AListGoesBackOnceAndNeverAfterAFailure) {
    const auto fill = FillLabels;
    {
        LabelArray labels;
        ReceiveList<ReleaseLabels>(labels, fill);
        // A failing call delivers no list, so there is nothing new to give back, and the list
        // received before stays readable and unreleased.
        EXPECT_EQ(ReceiveList<ReleaseLabels>(labels, [](auto... /*cells*/) { return kSdkFailure; }), kSdkFailure);
        EXPECT_EQ(LabelArray(labels).at(0).GetText(), "x");
        EXPECT_EQ(sampleSdk->releases, 0);
        ReceiveList<ReleaseLabels>(labels, fill);
        EXPECT_EQ(sampleSdk->releases, 1);
        // Resizing a received list must not lose or double its release: the total after the scope
        // is 2, one for each successful fill.
        labels.resize(3);
    }
    EXPECT_EQ(sampleSdk->releases, 2);

    Shape shape;
    ReceiveList<ReleaseLabels>(shape.GetLabels(), fill);
    // ReceiveArray takes no release function, so of the two fills into the shape only the one
    // through ReceiveList is counted.
    ReceiveArray(shape.GetLabels(), fill);
    EXPECT_EQ(sampleSdk->releases, 3);
    // The single label received sets the shared count to 1, which gives the parts one null handle.
    EXPECT_THAT(HandlesIn(shape.GetParts()), ElementsAre(nullptr));
}

// The sanitizers' leak check sees what is not freed.
TEST_F(MachineryTest, WhatOutlivesTheRunningSdkIsFreedHere) {
    {
        const Shape shape(NewShape("a"));
        LabelArray labels;
        ReceiveList<ReleaseLabels>(labels, FillLabels);
        // The shape and the list are both alive when the SDK stops. Neither may call a release
        // function afterwards, hence the count of 0.
        ASSERT_EQ(Terminate(), YkrStatusSuccess);
    }
    EXPECT_EQ(sampleSdk->releases, 0);
    // Leaves the SDK running again, as the test found it.
    ASSERT_EQ(Initialize(), YkrStatusSuccess);
}

TEST_F(MachineryTest, ARowSurvivesARefetchAndShowsTheNewRow) {
    Shape editor(NewShape("a"));
    const auto commitLoops = [&](std::initializer_list<std::uint32_t*> loops,
                                 std::initializer_list<std::uint32_t> sizes) {
        ShapeData& data = *DataOf(editor);
        // The old contents are released before the pointers below are overwritten, since
        // afterwards nothing would refer to the old arrays. The loops and sizes passed in must
        // match in number, because one count covers both.
        DataRelease(data);
        data.LoopCount = static_cast<std::uint32_t>(sizes.size());
        data.LoopSizes = sizes.size() != 0 ? SdkArray(sizes) : nullptr;
        data.Indexes = loops.size() != 0 ? SdkArray(loops) : nullptr;
        editor.Commit();
    };
    commitLoops({SdkArray({7U, 8U})}, {2});
    Shape shape(editor.GetId());
    UnsignedLongArray& firstLoop = shape.GetIndexes(0);
    EXPECT_EQ(firstLoop.size(), 2U);

    // The reference stands for row 0, not for the memory it first showed. It goes from {7, 8} to
    // {9}, then to an empty row, and finally to {5}.
    commitLoops({SdkArray({9U}), SdkArray({1U, 2U})}, {1, 2});
    shape.Fetch();
    ASSERT_EQ(firstLoop.size(), 1U);
    EXPECT_EQ(firstLoop[0], 9U);

    commitLoops({}, {});
    shape.Fetch();
    EXPECT_EQ(firstLoop.size(), 0U);
    // The row no longer exists in the shape when it is resized. The three elements must not
    // survive the next fetch, which brings a row of one.
    firstLoop.resize(3);

    commitLoops({SdkArray({5U})}, {1});
    shape.Fetch();
    ASSERT_EQ(firstLoop.size(), 1U);
    EXPECT_EQ(firstLoop[0], 5U);
}

TEST_F(MachineryTest, RunningOutOfMemoryLeavesTheOldValue) {
    const YkrHandle handle = NewShape("a", NewShape("b"));
    // The arguments are built beforehand, so the allocations that fail below are those of the
    // setters alone.
    const auto parts = ArrayOf<ShapeArray>(Shape(handle), Shape(handle));
    const Label note("note");
    Shape shape;
    shape.GetLabels() = ArrayOf<LabelArray>(Label("x"));
    // The one label fixes the count at 1, and a failed attempt to set two parts must not change
    // it. The result above 1 shows that failures also struck after a first allocation had
    // succeeded.
    EXPECT_GT(FailEachAllocation([&] { shape.SetParts(parts); }, [&] { EXPECT_EQ(DataOf(shape)->PartCount, 1U); }), 1U);
    FailEachAllocation([&] { shape.SetNote(note); }, [&] { EXPECT_EQ(DataOf(shape)->Note, nullptr); });
    FailEachAllocation([&] { shape.GetTags().resize(3); }, [&] { EXPECT_EQ(DataOf(shape)->TagCount, 0); });
    Shape target(handle);
    FailEachAllocation([&] { target = shape; }, [&] { EXPECT_EQ(target.GetId(), handle); });
    EXPECT_EQ(target.GetNote().GetText(), "note");
    // With no check between attempts, this only requires that the whole sequence can be cut short
    // at each allocation. The expectation inside is reached only by an attempt that gets that far.
    FailEachAllocation([&] {
        Shape walked(handle);
        const Entity converted = walked.GetNeighbor();
        walked.Fetch();
        walked = shape;
        const Label moved = std::move(walked.GetLabels()[0]);
        EXPECT_EQ(moved.GetText(), "x");
    });
    // Without memory for its copy, what was moved out of an element views it, and keeps it, or the defaults, when the
    // element goes.
    FailEachAllocation([&] {
        LabelArray labels = ArrayOf<LabelArray>(Label("x"));
        const Label kept = std::move(labels[0]);
        labels.clear();
        const UTF8String text = kept.GetText();
        EXPECT_TRUE(text == "x" || text.is_null());
    });
    FailEachAllocation([&] {
        ShapeArray shapes = ArrayOf<ShapeArray>(Shape(handle));
        const Shape kept = std::move(shapes[0]);
        shapes.clear();
        // Unlike the label above, a moved-out shape must keep its handle in each attempt, even
        // after the array is cleared.
        EXPECT_EQ(kept.GetId(), handle);
    });

    // A refetch that runs out of memory leaves the wrapper as it was, and the cached wrapper on its handle field too,
    // which follows the field only with the rest.
    const YkrHandle first = NewShape("first");
    Shape editor(NewShape("a", first));
    Shape refetched(editor.GetId());
    const Shape& neighbor = refetched.GetNeighbor();
    for (const Failing failing : {Failing::Allocate, Failing::OperatorNewInLibrary}) {
        // The strings are copied because the refetch replaces the contents that c_str points into.
        // In the first pass "a" becomes "a+" with neighbour "a next"; in the second "a+" becomes
        // "a++" with neighbour "a+ next".
        const std::string name = refetched.GetName().c_str();
        const YkrHandle former = neighbor.GetId();
        const std::string formerName = neighbor.GetName().c_str();
        editor.SetNeighbor(Shape(NewShape((name + " next").c_str())));
        editor.SetName((name + "+").c_str());
        editor.Commit();
        FailEachAllocation([&] { refetched.Fetch(); },
                           [&] {
                               EXPECT_STREQ(refetched.GetName().c_str(), name.c_str());
                               EXPECT_EQ(neighbor.GetId(), former);
                               EXPECT_STREQ(neighbor.GetName().c_str(), formerName.c_str());
                           },
                           failing);
        EXPECT_STREQ(refetched.GetName().c_str(), (name + "+").c_str());
        EXPECT_STREQ(neighbor.GetName().c_str(), (name + " next").c_str());
    }
}

TEST_F(MachineryTest, GettersAllocateOnceAndLongChainsNeedNoStack) {
    // Handle 1 has to be the one this first commit receives, which makes the shape its own
    // neighbour and the chain endless.
    Shape shape(NewShape("ring", FakeHandle(1)));
    shape.GetLabels().resize(100);
    const auto read = [&] {
        for (unsigned int index = 0; index < 100; ++index)
            shape.GetLabels()[index];
    };
    // The first pass may allocate once for each of the 100 elements plus once more; the second
    // finds all of them cached.
    EXPECT_LE(CountAllocations(read), 101U);
    EXPECT_EQ(CountAllocations(read), 0U);

    const Shape* link = &shape;
    // Each step creates a wrapper cached inside the previous one, so the nesting becomes 100,000
    // deep. Destroying it by plain recursion could exhaust the stack.
    for (int step = 0; step < 100'000; ++step)
        link = &link->GetNeighbor();
    EXPECT_EQ(link->GetName(), "ring");
}

TEST_F(MachineryTest, AChainKeepsBinaryBytesAndIsReleasedWhole) {
    ChainedBuffer buffer;
    EXPECT_TRUE(buffer.GetBuffer().is_null());
    EXPECT_EQ(ThrownStatus([&] { buffer.GetNext(); }), -105);
    // In the second round the buffer still holds the first chain, so adopting the new one also has
    // to release the old one in full.
    for (int round = 0; round < 2; ++round) {
        YkrChainedBuffer_t* head = nullptr;
        // The chain is built from its end: the first link made has a null next pointer and is the
        // one the walk below stops at.
        for (int link = 0; link < 100'000; ++link)
            head = SdkArray({YkrChainedBuffer_t{head, 3, SdkText("ab")}});
        AdoptChain(buffer, SdkArray({YkrChainedBuffer_t{head, 3, SdkArray({'a', '\0', '\0'})}}));
        // The length is given explicitly because a plain C string would end at the first zero
        // byte, while the buffer must keep all three bytes.
        EXPECT_EQ(buffer.GetBuffer(), UTF8String("a\0\0", 3));
        const ChainedBuffer* link = &buffer;
        while (link->HasNext())
            link = &link->GetNext();
        EXPECT_EQ(link->GetBuffer(), "ab");
    }
}

} // namespace
} // namespace Ykr::Test
