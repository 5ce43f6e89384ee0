// Moving out of an element that an array handed out gives the target a value of its own, or std::bad_alloc with both
// as they were; never a second view of the element that later writes through the element would change.

#include "support/Allocations.h"
#include "support/Sdk.h"

#include "Lists.h"

#include <optional>
#include <utility>

namespace Ykr::Test {
namespace {

using ElementMoves = SdkTest;

/// The layers "base" and "top" of an occurrence, as the SDK lists them.
struct ListedLayers {
    ListedLayers() {
        Seed(StandIn::OccurrenceLayers{2, lent}, occurrence.GetId());
        layers = occurrence.GetLayerList();
        EXPECT_EQ(layers.size(), 2U);
    }

    std::pair<UTF8String, UTF8String> Names() const {
        return {std::as_const(layers)[0].GetLayerName(), std::as_const(layers)[1].GetLayerName()};
    }

    char base[5] = "base";
    char top[4] = "top";
    YkrAsmLayer lent[2] = {{base, 1}, {top, 2}};
    const Asm::ProductOccurrence occurrence = Committed(Asm::ProductOccurrence());
    Asm::LayerArray layers;
};

const std::pair<UTF8String, UTF8String> kBefore{"base", "top"};
const std::pair<UTF8String, UTF8String> kSwapped{"top", "base"};

TEST_F(ElementMoves, AMoveOutOfAnElementCopiesItOrThrowsWhenMemoryRunsOut) {
    for (const Failing failing : {Failing::AllocateInLibrary, Failing::OperatorNewInLibrary}) {
        SCOPED_TRACE(failing == Failing::AllocateInLibrary ? "Ykr::Allocate failing" : "operator new failing");
        std::optional<ListedLayers> listed;
        std::optional<Asm::Layer> moved;
        const std::size_t allocations = FailEachAllocationOfFreshRuns(
            [&] {
                moved.reset();
                listed.emplace();
            },
            [&] { moved.emplace(std::move(listed->layers[0])); },
            [&](bool threw) {
                EXPECT_EQ(listed->Names(), kBefore);
                EXPECT_NE(moved.has_value(), threw);
                listed->layers[0].SetLayerName("written"); // Through the element, after the move.
                if (moved) {
                    EXPECT_EQ(moved->GetLayerName(), "base");
                    EXPECT_EQ(moved->GetLayer(), 1);
                }
                EXPECT_EQ(std::as_const(listed->layers)[0].GetLayerName(), "written");
            },
            failing);
        if (failing == Failing::AllocateInLibrary) { // Outside the sanitize build, nodes come from a pool of their own.
            EXPECT_GT(allocations, 0U);
        }
        moved.reset();
        listed.reset();
        EXPECT_EQ(LedgerFaults(), "");
    }
}

TEST_F(ElementMoves, AnElementSwapEitherSwapsOrThrowsWhenMemoryRunsOut) {
    for (const Failing failing : {Failing::AllocateInLibrary, Failing::OperatorNewInLibrary}) {
        SCOPED_TRACE(failing == Failing::AllocateInLibrary ? "Ykr::Allocate failing" : "operator new failing");
        std::optional<ListedLayers> listed;
        const std::size_t allocations = FailEachAllocationOfFreshRuns(
            [&] { listed.emplace(); }, [&] { std::swap(listed->layers[0], listed->layers[1]); },
            [&](bool threw) {
                // A swap is three moves: one that runs out of memory leaves each element with one of the two values.
                const auto names = listed->Names();
                if (!threw) {
                    EXPECT_EQ(names, kSwapped);
                }
                for (const UTF8String& name : {names.first, names.second})
                    EXPECT_TRUE(name == "base" || name == "top") << name.c_str();
                listed->layers[0].SetLayerName("written");
                EXPECT_EQ(std::as_const(listed->layers)[1].GetLayerName(), names.second);
            },
            failing);
        if (failing == Failing::AllocateInLibrary) { // Outside the sanitize build, nodes come from a pool of their own.
            EXPECT_GT(allocations, 0U);
        }
        listed.reset();
        EXPECT_EQ(LedgerFaults(), "");
    }
}

/// The other moves that must copy: out of an array that a getter handed out, and a move assignment from an element.
TEST_F(ElementMoves, TheOtherMovesThatCopyLeaveTheSourceAsItWasWhenMemoryRunsOut) {
    const YkrHandle handle = [] {
        YkrMarkupTextData data;
        const char* lines[] = {"first", "second"};
        data.LineCount = 2;
        data.Lines = const_cast<char**>(lines);
        return Seed(data);
    }();
    for (const Failing failing : {Failing::AllocateInLibrary, Failing::OperatorNewInLibrary}) {
        SCOPED_TRACE(failing == Failing::AllocateInLibrary ? "Ykr::Allocate failing" : "operator new failing");
        std::optional<Markup::Text> text;
        std::optional<UTF8StringArray> lines;
        FailEachAllocationOfFreshRuns(
            [&] {
                lines.reset();
                text.emplace(handle);
            },
            [&] { lines.emplace(std::move(text->GetLines())); },
            [&](bool threw) {
                EXPECT_NE(lines.has_value(), threw);
                EXPECT_EQ(std::as_const(*text).GetLines()[1], "second");
                if (lines) {
                    text->GetLines()[1] = "written";
                    EXPECT_EQ(std::as_const(*lines)[1], "second");
                }
            },
            failing);

        std::optional<ListedLayers> listed;
        std::optional<Asm::Layer> target;
        FailEachAllocationOfFreshRuns(
            [&] {
                target.emplace();
                target->SetLayerName("target");
                listed.emplace();
            },
            [&] { *target = std::move(listed->layers[1]); },
            [&](bool threw) {
                EXPECT_EQ(target->GetLayerName(), threw ? "target" : "top");
                const UTF8String left = std::as_const(listed->layers)[1].GetLayerName();
                if (threw) {
                    EXPECT_EQ(left, "top");
                } else {
                    EXPECT_TRUE(left == "top" || left == "target") << left.c_str(); // A move assignment may swap.
                }
                listed->layers[1].SetLayerName("written");
                EXPECT_EQ(target->GetLayerName(), threw ? "target" : "top");
            },
            failing);
        target.reset();
        listed.reset();
        text.reset();
        EXPECT_EQ(LedgerFaults(), "");
    }
}

} // namespace
} // namespace Ykr::Test
