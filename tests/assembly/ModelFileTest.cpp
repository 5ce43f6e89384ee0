#include "support/Sdk.h"

#include "Lists.h"

#include <cstring>
#include <string>

namespace Ykr::Test {
namespace {

using Asm::ModelFile;

class ModelFiles : public SdkTest {
protected:
    static ModelFile Sample() { return ModelFile::Load(StandIn::kSampleModelName); }

    /// Expects `run(params, path)` to reach `EntryPoint` with the model, the parameters and the path.
    template <auto& EntryPoint, class Params, class Run> static void ExpectExportBy(Run run) {
        SCOPED_TRACE(typeid(Params).name());
        const ModelFile model = Committed(ModelFile());
        const Params params;
        const auto stub = Stub<EntryPoint>([&](YkrHandle handle, const void* data, const char* path, auto... unwanted) {
            EXPECT_EQ(handle, model.GetId());
            EXPECT_EQ(data, StructureAddress(&params, false));
            EXPECT_STREQ(path, "out");
            EXPECT_TRUE((!unwanted && ...));
            return kSdkFailure;
        });
        EXPECT_EQ(std::invoke(run, model, params, "out"), kSdkFailure);
    }

    template <class Params> using Export = YkrStatus (ModelFile::*)(const Params&, const UTF8String&) const;

    template <auto& EntryPoint, class Params> static void ExpectExport(Export<Params> member) {
        ExpectExportBy<EntryPoint, Params>(member);
    }

    /// Expects `load()` to reach `EntryPoint` once, with `first` as its first argument, and to keep its failure.
    template <auto& EntryPoint, class Load> static void ExpectLoad(const char* first, Load load) {
        SCOPED_TRACE(first);
        const auto stub = Stub<EntryPoint>([&](const char* given, auto... /*rest*/) {
            EXPECT_STREQ(given, first);
            return kSdkFailure;
        });
        EXPECT_EQ(load().GetStatus(), kSdkFailure);
        EXPECT_EQ(stub.Calls(), 1);
    }
};

TEST_F(ModelFiles, LoadsWalksAndChangesAnAssembly) {
    RW::ParamsLoad params;
    params.GetAssembly().GetSearchDirectories().resize(1);
    params.GetAssembly().GetSearchDirectories()[0].SetPhysicalPath("/parts");
    params.GetSpecifics().GetStep().SetPreferProductName(1);

    const auto loadSample = YkrAsmModelFileLoadFromFile;
    const auto load = Stub<YkrAsmModelFileLoadFromFile>([&](const char* path, const auto* data, YkrHandle* handle) {
        const auto* const bytes = reinterpret_cast<const unsigned char*>(data);
        YkrRWParamsSearchDirData** directories = nullptr;
        std::memcpy(&directories, bytes + 216, sizeof directories);
        EXPECT_EQ(data->StructSize, 656);
        EXPECT_EQ(bytes[212], 1);
        EXPECT_EQ(directories[0]->StructSize, 32);
        EXPECT_STREQ(directories[0]->PhysicalPath, "/parts");
        EXPECT_EQ(bytes[386], 1);
        return loadSample(path, data, handle);
    });
    ModelFile model = ModelFile::Load(StandIn::kSampleModelName, params);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model.HasOwnership());

    Asm::ProductOccurrenceArray& instances = model.GetPOccurrences().at(0).GetPOccurrences();
    ASSERT_EQ(instances.size(), 2U);
    Asm::ProductOccurrence& instance = instances[1];
    EXPECT_EQ(Root::Base(Entity(instance).GetId()).GetName(), "Box 2");
    EXPECT_EQ(instance.GetPrototype().GetId(), instances[0].GetPrototype().GetId());

    Asm::PartDefinition& part = instance.GetPrototype().GetPart();
    const Ri::BrepModel solid(part.GetRepItems().at(0).GetId());
    EXPECT_EQ(solid.GetBrepData().GetConnexes().at(0).GetShells().at(0).GetFaces().size(), 6U);
    EXPECT_TRUE(Mkp::AnnotationItem(part.GetAnnotations().at(0).GetId()).GetMarkup());

    const auto view = Committed(Mkp::View());
    EXPECT_EQ(part.AddView(view), 0);
    EXPECT_EQ(instance.AddView(part.GetViews().at(0)), 0);
    EXPECT_EQ(instance.AddView(instance.GetViews().at(0)), 0);
    EXPECT_THAT(HandlesIn(instance.GetViews()), testing::ElementsAre(view.GetId(), view.GetId()));

    const auto location = Committed(Misc::CartesianTransformation());
    instance.SetLocation(Misc::Transformation(location.GetId()));
    EXPECT_NE(Asm::ProductOccurrence(instance.GetId()).GetLocation().GetId(), location.GetId());
    EXPECT_EQ(instance.Commit(), 0);
    EXPECT_EQ(Asm::ProductOccurrence(instance.GetId()).GetLocation().GetId(), location.GetId());
}

TEST_F(ModelFiles, TheLoadStatusComesBeforeThatOfTheFetch) {
    EXPECT_EQ(ModelFile::Load("missing").GetStatus(), StandIn::kUnknownFile);

    const YkrHandle sample = Sample().GetId();
    const struct {
        YkrStatus loaded;
        YkrHandle handle;
        YkrStatus expected;
        unsigned int roots;
    } cases[] = {{0, sample, 0, 1},
                 {7, sample, 7, 1},
                 {0, FakeHandle(1), StandIn::kUnknownHandle, 0},
                 {7, FakeHandle(1), 7, 0},
                 {0, nullptr, 0, 0}};
    for (const auto& tested : cases) {
        const auto load = Stub<YkrAsmModelFileLoadFromXMLStream>([&](const char*, const auto*, YkrHandle* handle) {
            *handle = tested.handle;
            return tested.loaded;
        });
        const ModelFile model = ModelFile::LoadXmlStream("text");
        EXPECT_EQ(model.GetStatus(), tested.expected);
        EXPECT_EQ(model.GetPOccurrences().size(), tested.roots);
    }
}

TEST_F(ModelFiles, SeveralFilesNeedAPathForEachName) {
    const auto load = Stub<YkrAsmModelFileLoadFromPRCFiles>(
        [](const char* root, std::uint32_t count, const char** names, const char** paths, const auto*, YkrHandle*) {
            EXPECT_STREQ(root, "root");
            EXPECT_THAT(std::vector<std::string>(names, names + count), testing::ElementsAre("a", "b"));
            EXPECT_THAT(std::vector<std::string>(paths, paths + count), testing::ElementsAre("/a", ""));
            return kSdkFailure;
        });
    const auto names = ArrayOf<UTF8StringArray>(UTF8String("a"), UTF8String("b"));
    auto paths = ArrayOf<UTF8StringArray>(UTF8String("/a"));
    const RW::ParamsLoad params;
    EXPECT_EQ(ModelFile::LoadFromPRCFiles("root", names, paths, params).GetStatus(), YkrStatusError);
    EXPECT_EQ(ModelFile::LoadFromMultiplePrcFile("root", names, paths, params).GetStatus(), YkrStatusError);

    paths.resize(3);
    EXPECT_EQ(ModelFile::LoadFromPRCFiles("root", names, paths, params).GetStatus(), kSdkFailure);
}

TEST_F(ModelFiles, EachLoaderReachesItsOwnEntryPoint) {
    const RW::ParamsLoad params;
    RW::ParamsPrcReadHelper helper;
    const auto names = ArrayOf<UTF8StringArray>(UTF8String("a"));
    ExpectLoad<YkrAsmModelFileLoadFromFile>("a.step", [&] { return ModelFile::Load("a.step", params); });
    ExpectLoad<YkrAsmModelFileLoadFromXMLFile>("a.xml", [&] { return ModelFile::LoadXml("a.xml"); });
    ExpectLoad<YkrAsmModelFileLoadFromXMLStream>("<a/>", [&] { return ModelFile::LoadXmlStream("<a/>"); });
    ExpectLoad<YkrAsmModelFileLoadFromPRCFiles>(
        "files", [&] { return ModelFile::LoadFromPRCFiles("files", names, names, params); });
    ExpectLoad<YkrAsmModelFileLoadFromMultiplePrcFile>(
        "file", [&] { return ModelFile::LoadFromMultiplePrcFile("file", names, names, params); });
    ExpectLoad<YkrAsmModelFileLoadFromPrcFile>("a.prc", [&] { return ModelFile::LoadFromPRCFile("a.prc", helper); });
    ExpectLoad<YkrAsmModelFileLoadFromPrcStream>("prc", [&] { return ModelFile::LoadPrc("prc", 3, helper); });
    ExpectLoad<YkrAsmModelFileLoadFromPrcStream>("bytes",
                                                 [&] { return ModelFile::LoadFromPRCStream("bytes", 5, helper); });
}

TEST_F(ModelFiles, TheFileContextsAreTheSdksRecordsAdopted) {
    const ModelFile model = Committed(ModelFile());
    const auto contexts = Stub<YkrAsmGetFilesContextsFromModelFile>(
        [&](YkrHandle handle, std::uint32_t* count, YkrFileContextData*** records) {
            EXPECT_EQ(handle, model.GetId());
            *count = 2;
            *records =
                SdkArray({SdkArray({YkrFileContextData{sizeof(YkrFileContextData), SdkText("a.step"), 1,
                                                       SdkArray({SdkText("assembly")})}}),
                          SdkArray({YkrFileContextData{sizeof(YkrFileContextData), SdkText("b.step"), 0, nullptr}})});
            return kSdkFailure;
        });
    FileContextArray found;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(model.GetFilesContexts(found), kSdkFailure);
        ASSERT_EQ(found.size(), 2U);
        EXPECT_EQ(found[0].GetFileName(), "a.step");
        EXPECT_EQ(found[0].GetContexts().at(0), "assembly");
        EXPECT_EQ(found[1].GetFileName(), "b.step");
    }
}

TEST_F(ModelFiles, APrcExportWithAHelperReplacesItWhateverTheStatus) {
    const ModelFile model = Committed(ModelFile());
    const auto exported =
        Stub<YkrAsmModelFileExportToPrcFile>([&](YkrHandle handle, const auto*, const char* path, YkrHandle* helper) {
            EXPECT_EQ(handle, model.GetId());
            EXPECT_STREQ(path, "out.prc");
            *helper = FakeHandle(5);
            return kSdkFailure;
        });
    RW::ParamsPrcWriteHelper helper(FakeHandle(4));
    EXPECT_EQ(model.ExportToPrcFile({}, "out.prc", helper), kSdkFailure);
    EXPECT_EQ(helper.GetId(), FakeHandle(5));
    EXPECT_TRUE(helper.HasOwnership());
}

TEST_F(ModelFiles, EachQueryHandsTheModelAndItsOutputsToItsOwnEntryPoint) {
    const ModelFile model = Committed(ModelFile());
    const YkrHandle handle = model.GetId();
    double unit = 0;
    const auto units = Stub<YkrAsmModelFileGetUnit>([&](YkrHandle given, double* value) {
        EXPECT_EQ(given, handle);
        *value = 25.4;
        return kSdkFailure;
    });
    EXPECT_EQ(model.GetUnit(unit), kSdkFailure);
    EXPECT_EQ(unit, 25.4);

    BoundingBox drawn;
    BoundingBox computed;
    const auto draw = Stub<YkrDrawGetBoundingBox>([&](YkrHandle given, YkrBoundingBoxData* box, std::uint32_t flags) {
        EXPECT_EQ(given, handle);
        EXPECT_EQ(box, &Peek<YkrBoundingBoxData>(drawn));
        EXPECT_EQ(flags, 3U);
        return kSdkFailure;
    });
    const auto compute = Stub<YkrMiscComputeBoundingBox>([&](YkrHandle given, const void* options, auto* box) {
        EXPECT_EQ(given, handle);
        EXPECT_EQ(options, nullptr);
        box->Max.X = 2;
        return 4;
    });
    EXPECT_EQ(model.GetBoundingBox(drawn, 3), kSdkFailure);
    EXPECT_EQ(model.ComputeBoundingBox(computed), 4);
    EXPECT_EQ(computed.GetMax().GetX(), 2);

    PhysicalProperties properties;
    const auto physical = Stub<YkrComputeModelFilePhysicalProperties>([&](YkrHandle given, auto* data) {
        EXPECT_EQ(given, handle);
        EXPECT_EQ(data, &Peek<YkrPhysicalPropertiesData>(properties));
        return 5;
    });
    EXPECT_EQ(model.ComputePhysicalProperties(properties), 5);

    ProjectPointCloudManager manager;
    const auto create = Stub<YkrProjectPointCloudManagerCreateFromModelFile>([&](YkrHandle given, YkrHandle* created) {
        EXPECT_EQ(given, handle);
        *created = FakeHandle(6);
        return kSdkFailure;
    });
    ModelFile target(handle);
    EXPECT_EQ(target.CreateProjectPointCloudManager(manager), kSdkFailure);
    EXPECT_EQ(manager.GetId(), FakeHandle(6));

    const auto parse = Stub<YkrXmlParsing>([&](YkrHandle given, const char* text) {
        EXPECT_EQ(given, handle);
        EXPECT_STREQ(text, "<model/>");
        return 7;
    });
    const auto drawing = Stub<YkrDraw>([&](YkrHandle given, std::uint32_t flags) {
        EXPECT_EQ(given, handle);
        EXPECT_EQ(flags, 8U);
        return 8;
    });
    EXPECT_EQ(target.XmlParsing("<model/>"), 7);
    EXPECT_EQ(target.Draw(8), 8);
}

TEST_F(ModelFiles, APrcLoaderFillsTheReadHelper) {
    const std::string_view name = StandIn::kSampleModelName;
    RW::ParamsPrcReadHelper helper;
    EXPECT_TRUE(ModelFile::LoadFromPRCStream(name.data(), static_cast<unsigned int>(name.size()), helper));
    EXPECT_TRUE(helper);
    EXPECT_FALSE(helper.HasOwnership());
}

TEST_F(ModelFiles, EachExportReachesItsOwnEntryPoint) {
    ExpectExport<YkrAsmModelFileExportTo3mfFile>(&ModelFile::ExportTo3mfFile);
    ExpectExport<YkrAsmModelFileExportToAcisFile>(&ModelFile::ExportToAcisFile);
    ExpectExport<YkrAsmModelFileExportToFbxFile>(&ModelFile::ExportToFbxFile);
    ExpectExport<YkrAsmModelFileExportToHTMLFile>(&ModelFile::ExportToHTMLFile);
    ExpectExport<YkrAsmModelFileExportToIgesFile>(&ModelFile::ExportToIgesFile);
    ExpectExport<YkrAsmModelFileExportToJTFile>(&ModelFile::ExportToJTFile);
    ExpectExport<YkrAsmModelFileExportToObjFile>(&ModelFile::ExportToObjFile);
    ExpectExport<YkrAsmModelFileExportToParasolidFile>(&ModelFile::ExportToParasolidFile);
    ExpectExport<YkrAsmModelFileExportToPrcFile, RW::ParamsExportPrc>(&ModelFile::ExportToPrcFile);
    ExpectExport<YkrAsmModelFileExportToStepFile>(&ModelFile::ExportToStepFile);
    ExpectExport<YkrAsmModelFileExportToStlFile>(&ModelFile::ExportToStlFile);
    ExpectExport<YkrAsmModelFileExportToU3DFile>(&ModelFile::ExportToU3DFile);
    ExpectExport<YkrAsmModelFileExportToVTZFile>(&ModelFile::ExportToVTZFile);
    ExpectExport<YkrAsmModelFileExportToXMLFile, RW::ParamsExportXML>(&ModelFile::ExportToXMLFile);

    const ModelFile model = Sample();
    const auto vrml = Stub<YkrAsmModelFileExportToVrmlFile>([&](YkrHandle handle, const char* path) {
        EXPECT_EQ(handle, model.GetId());
        EXPECT_STREQ(path, "out");
        return kSdkFailure;
    });
    EXPECT_EQ(model.ExportToVrmlFile("out"), kSdkFailure);

    const auto mapped = Stub<YkrAsmModelFileExportToParasolidFileWithMapper>(
        [&](YkrHandle handle, YkrHandle mapper, const auto*, const char*) {
            EXPECT_EQ(handle, model.GetId());
            EXPECT_EQ(mapper, FakeHandle(1));
            return kSdkFailure;
        });
    EXPECT_EQ(model.ExportToParasolidFileWithMapper(Misc::PKMapper(FakeHandle(1)), {}, "out"), kSdkFailure);
}

TEST_F(ModelFiles, ExportsToMemoryKeepEveryByteAndReleaseTheRest) {
    const auto prc = Stub<YkrAsmModelFileExportToPrcStream>(
        [](YkrHandle, const auto*, char** bytes, std::uint32_t* length, YkrHandle* helper) {
            *bytes = SdkArray({'a', '\0', 'b', '\0'});
            *length = 4;
            *helper = *helper ? FakeHandle(2) : FakeHandle(1);
            return 0;
        });
    const auto acis = Stub<YkrAsmModelFileExportToAcisBuffer>([](YkrHandle, const auto*, YkrChainedBuffer_t** head) {
        auto* const last = SdkArray({YkrChainedBuffer_t{nullptr, 2, SdkArray({'\0', 'd'})}});
        *head = SdkArray({YkrChainedBuffer_t{last, 3, SdkArray({'\0', 'c', '\0'})}});
        return 0;
    });

    const ModelFile model = Sample();
    UTF8String stream;
    RW::ParamsPrcWriteHelper helper;
    ChainedBuffer chain;
    for (const std::uintptr_t round : {1U, 2U}) {
        EXPECT_EQ(model.ExportToPrcStream({}, stream, helper), 0);
        EXPECT_EQ(stream, UTF8String("a\0b\0", 4));
        EXPECT_EQ(helper.GetId(), FakeHandle(round));
        EXPECT_TRUE(helper.HasOwnership());

        EXPECT_EQ(model.ExportToAcisBuffer({}, chain), 0);
        EXPECT_EQ(chain.GetBuffer(), UTF8String("\0c\0", 3));
        EXPECT_EQ(chain.GetNext().GetBuffer(), UTF8String("\0d", 2));
    }

    const auto parasolid =
        Stub<YkrAsmModelFileExportToParasolidBuffer>([&](YkrHandle handle, const auto*, YkrChainedBuffer_t** head) {
            EXPECT_EQ(handle, model.GetId());
            *head = SdkArray({YkrChainedBuffer_t{nullptr, 1, SdkArray({'p'})}});
            return kSdkFailure;
        });
    EXPECT_EQ(model.ExportToParasolidBuffer({}, chain), kSdkFailure);
    EXPECT_EQ(chain.GetBuffer(), UTF8String("p", 1));
    EXPECT_FALSE(chain.HasNext());
}

TEST_F(ModelFiles, AnXmlExportListsItsEntitiesOnlyOnSuccess) {
    YkrStatus status = 0;
    const auto xml = Stub<YkrAsmModelFileExportToXMLFile>(
        [&](YkrHandle, const auto*, const char*, auto* count, auto** ids, auto** entities) {
            *count = 2;
            *ids = SdkArray({10U, 20U});
            *entities = SdkArray({FakeHandle(1), FakeHandle(2)});
            return status;
        });
    UnsignedLongArray ids;
    EntityArray entities;
    EXPECT_EQ(ModelFile().ExportToXMLFile({}, "out", ids, entities), 0);
    EXPECT_THAT(ValuesIn(ids), testing::ElementsAre(10, 20));
    EXPECT_THAT(HandlesIn(entities), testing::ElementsAre(FakeHandle(1), FakeHandle(2)));

    status = kSdkFailure;
    EXPECT_EQ(ModelFile().ExportToXMLFile({}, "out", ids, entities), kSdkFailure);
    EXPECT_EQ(ids.size() + entities.size(), 0U);
}

TEST_F(ModelFiles, SewingFetchesTheModelThatReplacesTheOldOne) {
    ModelFile model = Sample();
    const ModelFile sewn = Sample();
    const auto sew = Stub<YkrAsmModelFileSew>([&](YkrHandle* cell, double, const auto*) {
        *cell = sewn.GetId();
        return 0;
    });
    EXPECT_EQ(model.Sew(0.1, {}), 0);
    EXPECT_EQ(model.GetId(), sewn.GetId());
    EXPECT_EQ(HandlesIn(model.GetPOccurrences()), HandlesIn(sewn.GetPOccurrences()));
}

TEST_F(ModelFiles, ChangesInsideTheSdkLeaveTheWrappersAsTheyWere) {
    ModelFile model = Sample();
    Asm::ProductOccurrence& root = model.GetPOccurrences().at(0);
    const auto unload = StubStatus<YkrAsmModelFileUnloadParts>(0);
    const auto unloadOne = StubStatus<YkrAsmProductOccurrenceUnload>(0);
    const auto simplify = StubStatus<YkrSimplifyModelFileCurveAndSurfaceAsAnalytic>(0);
    const auto simplifyTypes = StubStatus<YkrSimplifyModelFileWithAnalytics>(0);
    const auto adapt = StubStatus<YkrAdaptAndReplaceAllBrepInModelFile>(0);
    const auto adaptAdvanced = StubStatus<YkrAdaptAndReplaceAllBrepInModelFileAdvanced>(0);
    const auto modelGets = Spy<YkrAsmModelFileGet>();
    const auto occurrenceGets = Spy<YkrAsmProductOccurrenceGet>();

    CopyAndAdaptBrepModelErrorArray errors;
    EXPECT_EQ(model.UnloadParts(model.GetPOccurrences()), 0);
    EXPECT_EQ(root.Unload(), 0);
    EXPECT_EQ(model.SimplifyCurveAndSurfaceAsAnalytic(0.1), 0);
    EXPECT_EQ(model.SimplifyWithAnalytics(0.1, EntityTypeArray()), 0);
    EXPECT_EQ(model.AdaptAndReplaceAllBrep({}), 0);
    EXPECT_EQ(model.AdaptAndReplaceAllBrepAdvanced({}, errors), 0);
    EXPECT_EQ(modelGets.Calls() + occurrenceGets.Calls(), 0);
}

TEST_F(ModelFiles, ACutFillsBothArraysFromOneCount) {
    const auto cut = Stub<YkrCutWithMultiPlanarSectionOnModelFile>(
        [](YkrHandle, YkrHandle, const auto*, auto* count, auto** first, auto** second) {
            *count = 1;
            *first = SdkArray({FakeHandle(1)});
            *second = SdkArray({FakeHandle(2)});
            return 0;
        });
    Ri::RepresentationItemArray first, second;
    first.resize(3);
    EXPECT_EQ(ModelFile().CutWithMultiPlanarSectionOnModelFile({}, {}, first, second), 0);
    EXPECT_EQ(HandlesIn(first), std::vector{FakeHandle(1)});
    EXPECT_EQ(HandlesIn(second), std::vector{FakeHandle(2)});
}

TEST_F(ModelFiles, EachHiddenLineResultGoesBackToTheSdkOnce) {
    const ModelFile model = Sample();
    YkrHandle lines[] = {Seed(YkrHLRRepresentationItemData()), Seed(YkrHLRRepresentationItemData())};
    Seed(StandIn::ModelHiddenLines{2, lines}, model.GetId());
    std::vector<std::string> calls;
    const auto compute = Stub<YkrComputeOrthoHLROnModelFile3>(
        [&, lend = YkrComputeOrthoHLROnModelFile3](YkrHandle asked, YkrHandle view, const auto* plane,
                                                   const auto* options, auto* count, auto** items) {
            calls.emplace_back(!asked ? "release" : options ? "options" : "plain");
            return lend(asked, view, plane, options, count, items);
        });
    {
        HLR::RepresentationItemArray result;
        EXPECT_EQ(model.ComputeOrthoHLR({}, {}, result), 0);
        EXPECT_EQ(model.ComputeOrthoHLR({}, {}, {}, result), 0);
        EXPECT_THAT(HandlesIn(result), testing::ElementsAreArray(lines));
    }
    EXPECT_THAT(calls, testing::ElementsAre("plain", "options", "release", "release"));
}

} // namespace
} // namespace Ykr::Test
