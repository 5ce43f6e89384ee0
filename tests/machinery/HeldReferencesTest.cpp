// References that a caller holds into a fetched structure, and element wrappers, across writes that reach another
// field or give an array as many elements as it has.

#include "machinery/Samples.h"
#include "support/Allocations.h"

#include <cstring>

namespace Ykr::Test {
namespace {

char* HeldText(const char* text) { return const_cast<char*>(text); }

class HeldReferencesTest : public SdkTest {
protected:
    HeldReferencesTest() : formerGet(std::exchange(ShapeGet, LentGet<ShapeData>)) {
        sampleSdk = std::make_unique<SampleSdk>();
    }
    ~HeldReferencesTest() override { ShapeGet = formerGet; }

    static YkrHandle NamedShape(const char* name) {
        ShapeData shape;
        shape.Name = HeldText(name);
        return Seed(shape);
    }

    /// Two parts, with two labels and two weights on their count, and two texts.
    static YkrHandle SeedShape() {
        LabelData labels[] = {{sizeof(LabelData), HeldText("first"), {}}, {sizeof(LabelData), HeldText("second"), {}}};
        YkrHandle parts[] = {NamedShape("part 1"), NamedShape("part 2")};
        double weights[] = {0.5, 1.5};
        char* names[] = {HeldText("alpha"), HeldText("beta")};
        ShapeData shape;
        shape.Name = HeldText("shape");
        shape.PartCount = 2;
        shape.Parts = parts;
        shape.Labels = labels;
        shape.Weights = weights;
        shape.NameCount = 2;
        shape.Names = names;
        return Seed(shape);
    }

    static std::string PartNames(const Shape& shape) {
        std::string names;
        for (unsigned int index = 0; index < shape.GetParts().size(); ++index)
            names += (index == 0 ? "" : ",") + std::string(shape.GetParts()[index].GetName().c_str());
        return names;
    }

private:
    YkrGet<ShapeData>* formerGet;
};

// An assignment of as many labels as there are changes no count, so the weights, which share the count, are neither
// resized nor written: a reference into them must stay where the shape keeps them.
TEST_F(HeldReferencesTest, AnAssignmentOfAsManyElementsLeavesTheArraysOnTheSameCountWhereTheyAre) {
    Shape shape(SeedShape());
    double& weight = shape.GetWeights()[0];
    const double* const weights = DataOf(shape)->Weights;

    shape.GetLabels() = ArrayOf<LabelArray>(Label("x"), Label("y"));
    EXPECT_EQ(DataOf(shape)->Weights, weights);
    weight = 42;
    EXPECT_EQ(shape.GetWeights()[0], 42);
}

// A setter that runs out of memory leaves the old value, also when the array keeps its element wrappers and one of
// them fetches the entity that came into its slot.
TEST_F(HeldReferencesTest, RunningOutOfMemoryInAnAssignmentOfAsManyHandlesLeavesTheOldElements) {
    const YkrHandle handle = SeedShape();
    const auto others = ArrayOf<ShapeArray>(Shape(NamedShape("x")), Shape(NamedShape("y")));
    FailEachAllocation([&] {
        Shape shape(handle);
        Shape& part = shape.GetParts()[0];
        try {
            shape.SetParts(others);
        } catch (const std::bad_alloc&) {
            EXPECT_EQ(PartNames(shape), "part 1,part 2");
            EXPECT_EQ(part.GetName(), "part 1");
            EXPECT_EQ(part.GetId(), DataOf(shape)->Parts[0]);
            throw;
        }
        EXPECT_EQ(part.GetName(), "x");
    });
}

// What the kept wrappers of an assignment of as many handles fetched goes back to the SDK, not to the heap, when a
// later fetch fails with an exception before anything has changed; the ledger sees it at the end.
TEST_F(HeldReferencesTest, WhatWasFetchedForKeptElementsGoesBackWhenALaterFetchThrows) {
    Shape shape(SeedShape());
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
TEST_F(HeldReferencesTest, AWriteThroughAnElementKeptOnAGapReachesTheStructure) {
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

} // namespace
} // namespace Ykr::Test
