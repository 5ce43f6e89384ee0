#include "support/Sdk.h"

#include "Features.h"

// What the SDK lent before it was started again is freed here, never given to the new run: the stand-in's ledger, which
// every test checks at its end, sees what a run gets back that it did not lend, and the leak check what is not freed.

namespace Ykr::Test {
namespace {

using Restart = std::function<void()>;

struct RestartKind {
    const char* name;
    void (*restart)();
};

void TerminateAndInitialize() {
    ASSERT_EQ(Terminate(), YkrStatusSuccess);
    ASSERT_EQ(Initialize(), YkrStatusSuccess);
}

void UnloadLoadAndInitialize() {
    UnloadForGood();
    ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
    ASSERT_EQ(Initialize(), YkrStatusSuccess);
}

const RestartKind kRestarts[] = {{"Terminate", TerminateAndInitialize}, {"Unload", UnloadLoadAndInitialize}};

YkrHandle SeedMarkup(const char* text) {
    char* texts[] = {SdkText(text)};
    YkrTessMarkupData data;
    data.TextCount = 1;
    data.Texts = texts;
    data.Label = texts[0];
    const YkrHandle markup = Seed(data);
    Free(texts[0]);
    return markup;
}

YkrHandle SeedFace() {
    YkrHandle loops[] = {SeedEntity()};
    YkrTopoFaceData face;
    face.LoopCount = 1;
    face.Loops = loops;
    return Seed(face);
}

YkrHandle SeedShell() {
    YkrHandle faces[] = {SeedFace(), SeedFace()};
    std::uint8_t orientations[] = {1, 0};
    YkrTopoShellData shell;
    shell.FaceCount = 2;
    shell.Faces = faces;
    shell.OrientationWithShell = orientations;
    return Seed(shell);
}

FRM::FeatureTreeArray ListedFeatureTrees() {
    YkrHandle trees[] = {SeedEntity(), SeedEntity()};
    const YkrHandle part = Seed(YkrAsmPartDefinitionData{});
    Seed(StandIn::PartFeatureTrees{2, trees}, part);
    return Asm::PartDefinition(part).FeatureTreesGet();
}

/// Holds something that the SDK lent across the restart, and goes back with it after the restart in one way.
struct WayBack {
    const char* name;
    void (*run)(const Restart& restart);
};

const WayBack kWaysBack[] = {
    {"FetchedDestroyed",
     [](const Restart& restart) {
         const Tess::Markup markup(SeedMarkup("R5"));
         restart();
     }},
    {"WrittenDestroyed", // The contents are kept with what the write took over.
     [](const Restart& restart) {
         YkrRootBaseData named;
         named.Name = SdkText("name");
         const YkrHandle entity = Seed(named, SeedEntity());
         Free(named.Name);
         Root::Base base(entity);
         base.SetName("renamed");
         restart();
         EXPECT_EQ(base.GetName(), UTF8String("renamed"));
     }},
    {"ElementWrappersDestroyed",
     [](const Restart& restart) {
         const Topo::Shell shell(SeedShell());
         ASSERT_EQ(shell.GetFaces()[1].GetLoops().size(), 1U);
         restart();
     }},
    {"ElementsReassigned", // The wrappers stay, and each gives back its former face.
     [](const Restart& restart) {
         Topo::Shell shell(SeedShell());
         const Topo::Face& first = shell.GetFaces()[0];
         ASSERT_EQ(first.GetLoops().size(), 1U);
         restart();
         shell.GetFaces() = ArrayOf<Topo::FaceArray>(Topo::Face(SeedFace()), Topo::Face(SeedFace()));
         EXPECT_EQ(&shell.GetFaces()[0], &first);
         EXPECT_EQ(first.GetLoops().size(), 1U);
     }},
    {"Assigned",
     [](const Restart& restart) {
         Tess::Markup markup(SeedMarkup("R5"));
         restart();
         const Tess::Markup fresh(SeedMarkup("R6"));
         markup = fresh;
         EXPECT_EQ(markup.GetLabel(), UTF8String("R6"));
     }},
    {"Refetched", // The new run answers the former handle, as an SDK whose handles are addresses may.
     [](const Restart& restart) {
         Tess::Markup markup(SeedMarkup("R5"));
         restart();
         const YkrHandle fresh = SeedMarkup("R6");
         const auto get = YkrTessMarkupGet;
         const auto answer = Stub<YkrTessMarkupGet>(
             [&](YkrHandle entity, YkrTessMarkupData* data) { return get(entity ? fresh : nullptr, data); });
         ASSERT_EQ(markup.Fetch(), YkrStatusSuccess);
         EXPECT_EQ(markup.GetLabel(), UTF8String("R6"));
     }},
    {"ListDestroyed",
     [](const Restart& restart) {
         const FRM::FeatureTreeArray trees = ListedFeatureTrees();
         ASSERT_EQ(trees.size(), 2U);
         restart();
     }},
    {"ListResized", // The list goes back before the array changes.
     [](const Restart& restart) {
         FRM::FeatureTreeArray trees = ListedFeatureTrees();
         const YkrHandle first = trees[0].GetId();
         restart();
         trees.resize(1);
         EXPECT_EQ(trees[0].GetId(), first);
     }},
};

using SdkRestart = SdkTest;

TEST_F(SdkRestart, WhatTheFormerRunLentIsFreedHere) {
    for (const WayBack& way : kWaysBack) {
        for (const RestartKind& kind : kRestarts) {
            SCOPED_TRACE(std::string(way.name) + " after " + kind.name);
            way.run(kind.restart);
            EXPECT_EQ(LedgerFaults(), "");
        }
    }
}

} // namespace
} // namespace Ykr::Test
