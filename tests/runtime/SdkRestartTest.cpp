#include "support/Sdk.h"

#include "BillOfMaterials.h"

#include "Features.h"
#include "Lists.h"

#include <optional>
#include <stdexcept>
#include <string>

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

void TerminateAlone() { ASSERT_EQ(Terminate(), YkrStatusSuccess); }

/// The run goes on across these: the stand-in, which the tests keep open, stays initialised.
void UnloadAndLoad() {
    ASSERT_EQ(Unload(), YkrStatusSuccess);
    ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
}

void UnloadLoadAndInitializeAgain() {
    UnloadAndLoad();
    ASSERT_EQ(Initialize(), YkrStatusAlreadyInitialized);
}

const RestartKind kStaysInitialised[] = {{"Unload and Load", UnloadAndLoad},
                                         {"Unload, Load and Initialize (-200)", UnloadLoadAndInitializeAgain}};

/// These end the run: the SDK lost its state, or says that it does not run.
void UnloadForGoodAndLoad() {
    UnloadForGood();
    ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
}

/// The SDK terminated behind the library's back, which Terminate() finds.
void TerminatedElsewhere() {
    ASSERT_EQ(YkrDllTerminate(), YkrStatusSuccess);
    ASSERT_EQ(Terminate(), YkrStatusSuccess);
}

const RestartKind kLostState[] = {{"Unload, ForgetSession and Load", UnloadForGoodAndLoad},
                                  {"Unload, ForgetSession, Load and Initialize", UnloadLoadAndInitialize},
                                  {"YkrDllTerminate, then Terminate", TerminatedElsewhere}};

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

/// Ways across an Unload() and Load() of an SDK that stays initialised; the run goes on, so all goes back to it.
const WayBack kWaysAcrossLoad[] = {
    {"FetchedAfter",
     [](const Restart& restart) {
         restart();
         const Tess::Markup markup(SeedMarkup("R5"));
         EXPECT_EQ(markup.GetLabel(), UTF8String("R5"));
     }},
    {"WrittenAfter", // The write keeps a ledger, and the contents go back as lent.
     [](const Restart& restart) {
         restart();
         Tess::Markup markup(SeedMarkup("R5"));
         markup.SetLabel("R6");
         markup.GetTexts().clear();
         EXPECT_EQ(markup.GetLabel(), UTF8String("R6"));
     }},
    {"FetchedBeforeDestroyedAfter",
     [](const Restart& restart) {
         const Tess::Markup markup(SeedMarkup("R5"));
         restart();
         EXPECT_EQ(markup.GetLabel(), UTF8String("R5"));
     }},
    {"ListBeforeDestroyedAfter",
     [](const Restart& restart) {
         char name[] = "base";
         YkrAsmLayer layers[] = {{name, 1}, {nullptr, 2}};
         const Asm::ProductOccurrence occurrence = Committed(Asm::ProductOccurrence());
         Seed(StandIn::OccurrenceLayers{2, layers}, occurrence.GetId());
         const Asm::LayerArray listed = occurrence.GetLayerList();
         ASSERT_EQ(listed.size(), 2U);
         restart();
         EXPECT_EQ(listed[1].GetLayer(), 2);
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

TEST_F(SdkRestart, ARunGoesOnWhileTheSdkStaysInitialised) {
    for (const WayBack& way : kWaysAcrossLoad) {
        for (const RestartKind& kind : kStaysInitialised) {
            SCOPED_TRACE(std::string(way.name) + " across " + kind.name);
            way.run(kind.restart);
            EXPECT_EQ(LedgerFaults(), "");
        }
    }
}

// What was lent before is freed here, and never handed to the SDK, nor to its new session, if there is one.
TEST_F(SdkRestart, ARunEndsWhenTheSdkIsFoundNotInitialised) {
    for (const WayBack& way : kWaysAcrossLoad) {
        if (std::string(way.name).find("Before") == std::string::npos)
            continue;
        for (const RestartKind& kind : kLostState) {
            SCOPED_TRACE(std::string(way.name) + " across " + kind.name);
            int handedBack = 0; // To the SDK, through the entry points that lent them.
            std::optional<ScopedStub<YkrTessMarkupGet>> markups;
            std::optional<ScopedStub<YkrAsmProductOccurrenceGetLayerList>> layers;
            way.run([&] {
                kind.restart();
                markups.emplace([&handedBack, get = YkrTessMarkupGet](YkrHandle entity, YkrTessMarkupData* data) {
                    handedBack += entity ? 0 : 1;
                    return get(entity, data);
                });
                layers.emplace([&handedBack, get = YkrAsmProductOccurrenceGetLayerList](
                                   YkrHandle occurrence, std::uint32_t* count, YkrAsmLayer** list) {
                    handedBack += occurrence ? 0 : 1;
                    return get(occurrence, count, list);
                });
            });
            layers.reset();
            markups.reset();
            EXPECT_EQ(handedBack, 0);
            EXPECT_EQ(LedgerFaults(), "");
            if (!IsInitialized()) { // For the next, which seeds.
                ASSERT_EQ(Initialize(), YkrStatusSuccess);
            }
        }
    }
}

struct BomBeforeRestart {
    const char* name;
    void (*use)(Bom& bom);
};

const BomBeforeRestart kBomUses[] = {
    {"Untouched", [](Bom& /*bom*/) {}},
    {"RowWritten",
     [](Bom& bom) {
         bom.rows[0].SetName("renamed");
         bom.rows[1].SetLevel(7);
         EXPECT_EQ(bom.references[2].GetUUIDsForNodes().size(), 1U);
     }},
};

const RestartKind kBomRestarts[] = {{"Terminate", TerminateAlone},
                                    {"Terminate and Initialize", TerminateAndInitialize},
                                    {"Unload", UnloadLoadAndInitialize}};

TEST_F(SdkRestart, TheBillOfMaterialsOfAFormerRunIsFreedHereEarly) {
    for (const BomBeforeRestart& use : kBomUses) {
        for (const RestartKind& kind : kBomRestarts) {
            SCOPED_TRACE(std::string(use.name) + " after " + kind.name);
            std::optional<Bom> bom(std::in_place);
            use.use(*bom);
            kind.restart();
            const auto freeRows = Spy<YkrPDFFreeBOMInfoElementInfo>();
            const auto freeReferences = Spy<YkrPDFFreeBOMInfoNodesReferences>();
            EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(bom->rows, bom->references), YkrStatusSuccess);
            EXPECT_EQ(bom->rows.size(), 0);
            EXPECT_EQ(bom->references.size(), 0);
            bom.reset();
            EXPECT_EQ(freeRows.Calls(), 0);
            EXPECT_EQ(freeReferences.Calls(), 0);
            EXPECT_EQ(LedgerFaults(), "");
            if (!IsInitialized()) {
                ASSERT_EQ(Initialize(), YkrStatusSuccess);
            }
        }
    }
}

// While nothing is loaded, neither operation on a bill of materials changes anything: both return -201, and the lists,
// their elements and element wrappers stay. Once the SDK is loaded again they go back as lent if it stayed initialised,
// and are freed here, with no call, if it lost its state.
TEST_F(SdkRestart, WhileNothingIsLoadedABillOfMaterialsStaysAsItIs) {
    const struct {
        const char* name;
        YkrStatus (*act)(Bom& bom);
    } operations[] = {
        {"FreeBOMInfo", [](Bom& bom) { return PDF::Bom::ElementInfo::FreeBOMInfo(bom.rows, bom.references); }},
        {"GetBOMInfo",
         [](Bom& bom) {
             return PDF::Bom::ElementInfo::GetBOMInfo(bom.model, bom.helper, 0, bom.rows, bom.references);
         }},
    };
    const struct {
        const char* name;
        void (*unload)();
        int callsAfterLoad; ///< Of the free entry points, when the arrays go.
    } loads[] = {{"a Load that finds the SDK initialised", [] { ASSERT_EQ(Unload(), YkrStatusSuccess); }, 2},
                 {"a Load that finds the SDK not initialised", UnloadForGood, 0}};
    for (const BomBeforeRestart& use : kBomUses) {
        for (const auto& operation : operations) {
            for (const auto& load : loads) {
                SCOPED_TRACE(std::string(use.name) + ", " + operation.name + " while nothing is loaded, then " +
                             load.name);
                std::optional<Bom> bom(std::in_place);
                use.use(*bom);
                const PDF::Bom::ElementInfo& row = std::as_const(bom->rows)[0];
                const std::vector<std::string> before = RowsOf(*bom);
                load.unload();
                EXPECT_EQ(operation.act(*bom), YkrStatusNotLoaded);
                EXPECT_EQ(RowsOf(*bom), before);
                ASSERT_EQ(bom->rows.size(), 3);
                EXPECT_EQ(&std::as_const(bom->rows)[0], &row);
                ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
                const auto freeRows = Spy<YkrPDFFreeBOMInfoElementInfo>();
                const auto freeReferences = Spy<YkrPDFFreeBOMInfoNodesReferences>();
                bom.reset();
                EXPECT_EQ(freeRows.Calls() + freeReferences.Calls(), load.callsAfterLoad);
                EXPECT_EQ(LedgerFaults(), "");
                if (!IsInitialized()) {
                    ASSERT_EQ(Initialize(), YkrStatusSuccess);
                }
            }
        }
    }
}

YkrHandle SeedAttributed() {
    YkrMiscAttributeData attribute;
    attribute.Title = SdkText("title");
    YkrHandle attributes[] = {Seed(attribute)};
    Free(attribute.Title);
    YkrRootBaseData base;
    base.AttributesSize = 1;
    base.Attributes = attributes;
    return Seed(base, SeedEntity());
}

YkrHandle SeedTessellatedItem() {
    double coordinates[] = {1, 2, 3};
    YkrTessBaseData tessellation;
    tessellation.CoordCount = 3;
    tessellation.Coords = coordinates;
    YkrRiRepresentationItemData item;
    item.TessBase = Seed(tessellation);
    return Seed(item);
}

// The same for every way in which an operation with a status changes what the caller holds, lent or not: a hand-over
// into the caller's array, a new entity received into a wrapper, a change in the SDK that ends cached wrappers and
// refetches, a fetch, a commit, a text or a structure filled in, and a part found by a connector. While nothing is
// loaded each returns -201 and changes nothing; once the SDK, which stayed initialised, is loaded again, all that they
// hold goes back to it as lent.
TEST_F(SdkRestart, WhileNothingIsLoadedNoOperationChangesWhatTheSdkLent) {
    struct Held {
        Topo::FaceArray faces;
        Asm::ProductOccurrence occurrence;
        Root::Base attributed;
        Ri::RepresentationItem item;
        Asm::ModelFile model;
        HLR::RepresentationItemArray lines;
        UTF8String text;
        FileInformation information;
        Asm::PartDefinition part;
    };
    const struct {
        const char* name;
        YkrStatus (*act)(Held& held);
        std::string (*shows)(Held& held);
    } operations[] = {
        {"Topo::BrepData::GetFaces, into faces with element wrappers",
         [](Held& held) { return Topo::BrepData().GetFaces(held.faces); },
         [](Held& held) {
             return std::to_string(held.faces.size()) + " " + std::to_string(held.faces.at(0).GetLoops().size());
         }},
        {"Asm::ProductOccurrence::DeepCopy",
         [](Held& held) { return Asm::ProductOccurrence().DeepCopy(held.occurrence); },
         [](Held& held) { return std::to_string(held.occurrence.GetViews().size()); }},
        {"Fetch of a wrapper", [](Held& held) { return held.occurrence.Fetch(); },
         [](Held& held) { return std::to_string(held.occurrence.GetViews().size()); }},
        {"Commit of a wrapper", [](Held& held) { return held.occurrence.Commit(); },
         [](Held& held) { return std::to_string(held.occurrence.GetViews().size()); }},
        {"Entity::GetPDFNodeIdFromRead, into a text",
         [](Held& held) {
             const Entity occurrence(held.occurrence.GetId());
             return occurrence.GetPDFNodeIdFromRead(occurrence, RW::ParamsPrcWriteHelper(), held.text);
         },
         [](Held& held) { return std::string(held.text.is_null() ? "(null)" : held.text.c_str()); }},
        {"FRM::Feature::GetEnumData, into a text",
         [](Held& held) {
             int value = 0;
             return FRM::Feature().GetEnumData(value, held.text);
         },
         [](Held& held) { return std::string(held.text.is_null() ? "(null)" : held.text.c_str()); }},
        {"FileInformation::Get, into a structure", [](Held& held) { return held.information.Get("model.prc"); },
         [](Held& held) {
             const UTF8String name = held.information.GetModelName();
             return std::string(name.is_null() ? "(null)" : name.c_str());
         }},
        {"Asm::ProductOccurrenceConnector::GetPart, into a fetched part",
         [](Held& held) { return Asm::ProductOccurrenceConnector(held.occurrence).GetPart(held.part); },
         [](Held& held) { return std::to_string(reinterpret_cast<std::uintptr_t>(held.part.GetId())); }},
        {"Root::Base::AttributeRemoveAll", [](Held& held) { return held.attributed.AttributeRemoveAll(); },
         [](Held& held) { return std::string(held.attributed.GetAttributes().at(0).GetTitle().c_str()); }},
        {"Ri::RepresentationItem::ComputeTessellation",
         [](Held& held) { return held.item.ComputeTessellation(RW::ParamsTessellation()); },
         [](Held& held) { return std::to_string(held.item.GetTessBase().GetCoords().size()); }},
        {"Asm::ModelFile::ComputeOrthoHLR", [](Held& held) { return held.model.ComputeOrthoHLR({}, {}, held.lines); },
         [](Held& held) { return std::to_string(held.lines.size()); }},
        {"Ri::RepresentationItem::ComputeOrthoHLR",
         [](Held& held) { return Ri::RepresentationItem::ComputeOrthoHLR({}, {}, {}, held.lines); },
         [](Held& held) { return std::to_string(held.lines.size()); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        {
            YkrHandle views[] = {SeedEntity()};
            YkrAsmProductOccurrenceData occurrence;
            occurrence.ViewCount = 1;
            occurrence.Views = views;
            Held held{{},
                      Asm::ProductOccurrence(Seed(occurrence)),
                      Root::Base(SeedAttributed()),
                      Ri::RepresentationItem(SeedTessellatedItem()),
                      Asm::ModelFile::Load(StandIn::kSampleModelName),
                      {},
                      UTF8String("node"),
                      {},
                      Asm::PartDefinition(Seed(YkrAsmPartDefinitionData{}))};
            held.information.SetModelName("model");
            const YkrHandle faces[] = {SeedFace(), SeedFace()};
            {
                const auto lend = Stub<YkrTopoBrepDataGetFaces>([&](YkrHandle, std::uint32_t* count, YkrHandle** out) {
                    *count = 2;
                    *out = SdkArray({faces[0], faces[1]});
                    return YkrStatusSuccess;
                });
                ASSERT_EQ(Topo::BrepData().GetFaces(held.faces), YkrStatusSuccess);
            }
            YkrHandle lines[] = {Seed(YkrHLRRepresentationItemData()), Seed(YkrHLRRepresentationItemData())};
            Seed(StandIn::ModelHiddenLines{2, lines}, held.model.GetId());
            ASSERT_EQ(held.model.ComputeOrthoHLR({}, {}, held.lines), YkrStatusSuccess);
            const std::string before = operation.shows(held);
            ASSERT_EQ(Unload(), YkrStatusSuccess);
            EXPECT_EQ(operation.act(held), YkrStatusNotLoaded);
            EXPECT_EQ(operation.shows(held), before);
            ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

// A position that holds what the run lent stays so through a question asked while nothing is loaded, and goes back
// to its run once the SDK is loaded again. Its structure holds no buffer, which the ledger would see: the get entry
// point counts what comes back.
TEST_F(SdkRestart, WhileNothingIsLoadedAScreenLocationKeepsTheFetchedPosition) {
    YkrMDPosition2DData data;
    data.Position.X = 5;
    auto position = std::make_unique<MD::Position2D>(Seed(data));
    const Mkp::Definition markup(Seed(YkrMarkupDefinitionData{}));
    Vector2d offset;
    YkrBool onScreen = 0;
    ASSERT_EQ(Unload(), YkrStatusSuccess);
    EXPECT_EQ(markup.PositionIsScreenLocation(onScreen, *position, offset), YkrStatusNotLoaded);
    ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
    const LendingCount<YkrMDPosition2DGet> lending;
    EXPECT_EQ(position->GetPosition().GetX(), 5);
    position.reset();
    EXPECT_EQ(lending.givenBack, 1);
}

// A second early free of one bill of materials in one run hands the SDK nothing, which the stand-in takes as nothing
// given back.
TEST_F(SdkRestart, ASecondFreeOfTheBillOfMaterialsInOneRunHandsTheSdkNothing) {
    {
        Bom bom;
        bom.rows[0].SetName("renamed");
        ASSERT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(bom.rows, bom.references), YkrStatusSuccess);
        std::vector<std::string> seen;
        const auto see = [&seen](const char* list, std::int32_t count, const void* elements) {
            seen.push_back(std::string(list) + ' ' + std::to_string(count) + (elements ? " &" : " null"));
        };
        const auto takeRows = YkrPDFFreeBOMInfoElementInfo;
        const auto freeRows =
            Stub<YkrPDFFreeBOMInfoElementInfo>([&](std::int32_t count, YkrPDFBomElementInfoData** elements) {
                see("rows", count, *elements);
                return takeRows(count, elements);
            });
        const auto takeReferences = YkrPDFFreeBOMInfoNodesReferences;
        const auto freeReferences =
            Stub<YkrPDFFreeBOMInfoNodesReferences>([&](std::int32_t count, YkrPDF3DNodesReferencesData** references) {
                see("references", count, *references);
                return takeReferences(count, references);
            });
        EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(bom.rows, bom.references), YkrStatusSuccess);
        EXPECT_THAT(seen, testing::ElementsAre("rows 0 null", "references 0 null"));
    }
    EXPECT_EQ(LedgerFaults(), "");
}

/// What a start-up or shut-down call answers: its status, or the text of the std::logic_error that it throws.
std::string AnswerOf(YkrStatus (*call)()) {
    try {
        return std::to_string(call());
    } catch (const std::logic_error& error) {
        return error.what();
    }
}

// The PDF library goes on with the run. Across Unload and Load of an SDK that stays initialised it is still started,
// whatever was called while nothing was loaded, and the next TerminatePDFLib ends it, once; an SDK that lost its state
// has to start it again.
TEST_F(SdkRestart, ThePdfLibraryGoesOnWithTheRun) {
    const struct {
        const char* name;
        YkrStatus (*call)();
        const char* answer;
    } whileNothingIsLoaded[] = {
        {"Unload again", Unload, "0"},
        {"Initialize", Initialize, "YkrLIBS must be loaded"},
        {"InitializePDFLibAndResourceDirectory", [] { return InitializePDFLibAndResourceDirectory("resources"); }, "0"},
        {"TerminatePDFLib", TerminatePDFLib, "-201"},
        {"Terminate", Terminate, "YkrLIBS must be loaded"},
    };
    const struct {
        const char* name;
        void (*unload)();
        int starts; ///< Of the SDK's PDF library, by the InitializePDFLibAndResourceDirectory() after the Load().
    } loads[] = {{"a Load that finds the SDK initialised", [] { ASSERT_EQ(Unload(), YkrStatusSuccess); }, 0},
                 {"a Load that finds the SDK not initialised", UnloadForGood, 1}};
    for (const auto& call : whileNothingIsLoaded) {
        for (const auto& load : loads) {
            SCOPED_TRACE(std::string(call.name) + " while nothing is loaded, then " + load.name);
            ASSERT_EQ(InitializePDFLibAndResourceDirectory("resources"), YkrStatusSuccess);
            load.unload();
            EXPECT_EQ(AnswerOf(call.call), call.answer);
            ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
            if (!IsInitialized()) {
                ASSERT_EQ(Initialize(), YkrStatusSuccess);
            }
            const auto start = Spy<YkrPDFInitializePDFLibAndResourceDirectory>();
            const auto end = Spy<YkrPDFTerminatePDFLib>();
            EXPECT_EQ(InitializePDFLibAndResourceDirectory("resources"), YkrStatusSuccess);
            EXPECT_EQ(start.Calls(), load.starts);
            EXPECT_TRUE(IsPDFLibInitialized());
            EXPECT_EQ(TerminatePDFLib(), YkrStatusSuccess);
            EXPECT_EQ(TerminatePDFLib(), YkrStatusSuccess);
            EXPECT_EQ(end.Calls(), 1);
            EXPECT_FALSE(IsPDFLibInitialized());
        }
    }
}

/// An SDK that was terminated behind the library's back took its PDF library with it: the Initialize() that starts it
/// anew lets the next InitializePDFLibAndResourceDirectory() start that too.
TEST_F(SdkRestart, APdfLibraryEndsWithAnSdkTerminatedBehindTheLibrary) {
    ASSERT_EQ(InitializePDFLibAndResourceDirectory("resources"), YkrStatusSuccess);
    ASSERT_EQ(YkrDllTerminate(), YkrStatusSuccess);
    ASSERT_EQ(Initialize(), YkrStatusSuccess);
    const auto start = Spy<YkrPDFInitializePDFLibAndResourceDirectory>();
    EXPECT_EQ(InitializePDFLibAndResourceDirectory("resources"), YkrStatusSuccess);
    EXPECT_EQ(start.Calls(), 1);
    EXPECT_TRUE(IsPDFLibInitialized());
}

// The destructor of RTFFields deletes the reader that its constructor created, but only in the run that created it,
// since a reader of an earlier run went with that run, as did what it lent: the stand-in's ledger sees a reader or a
// text that the run which lent it does not get back, and one that goes to a later run.
TEST_F(SdkRestart, ARichTextReaderIsDeletedOnlyInTheRunThatCreatedIt) {
    const RestartKind kinds[] = {{"none", [] {}},
                                 {"Unload and Load", UnloadAndLoad},
                                 {"Terminate", TerminateAlone},
                                 {"Terminate and Initialize", TerminateAndInitialize},
                                 {"Unload, ForgetSession, Load and Initialize", UnloadLoadAndInitialize}};
    const int deletes[] = {1, 1, 0, 0, 0};
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
        SCOPED_TRACE(kinds[kind].name);
        char text[] = "text", word[] = "word";
        YkrMkpRTFFieldData field;
        field.Text = word;
        Seed(StandIn::RichTextFields{text, 1, &field});
        std::optional<Mkp::RTFFields> fields(std::in_place, "text");
        ASSERT_EQ(fields->GetNumberOfFields(), 1U);
        kinds[kind].restart();
        const auto remove = Spy<YkrMkpRTFFieldDelete>();
        fields.reset();
        EXPECT_EQ(remove.Calls(), deletes[kind]);
        EXPECT_EQ(LedgerFaults(), "");
        if (!IsInitialized()) {
            ASSERT_EQ(Initialize(), YkrStatusSuccess);
        }
    }
}

} // namespace
} // namespace Ykr::Test
