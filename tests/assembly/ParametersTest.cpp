#include "support/Contract.h"

#include <cstring>

namespace Ykr::Test {
namespace {

INSTANTIATE_TEST_SUITE_P(Parameters, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<RW::ParamsGeneral, YkrRWParamsGeneralData>(),
                             ValueClass<RW::ParamsPmi, YkrRWParamsPmiData>(),
                             ValueClass<RW::ParamsTessellation, YkrRWParamsTessellationData>(),
                             ValueClass<RW::ParamsSearchDir, YkrRWParamsSearchDirData>(),
                             ValueClass<RW::ParamsAssembly, YkrRWParamsAssemblyData>(),
                             ValueClass<RW::ParamsMultiEntries, YkrRWParamsMultiEntriesData>(),
                             ValueClass<RW::ParamsCatiaV4, YkrRWParamsCatiaV4Data>(),
                             ValueClass<RW::ParamsCatiaV5, YkrRWParamsCatiaV5Data>(),
                             ValueClass<RW::ParamsUnigraphics, YkrRWParamsUnigraphicsData>(),
                             ValueClass<RW::ParamsProE, YkrRWParamsProEData>(),
                             ValueClass<RW::ValidationPropertiesThreshold, YkrRWValidationPropertiesThresholdData>(),
                             ValueClass<RW::ParamsStep, YkrRWParamsStepData>(),
                             ValueClass<RW::ParamsIGES, YkrRWParamsIGESData>(),
                             ValueClass<RW::ParamsIFC, YkrRWParamsIFCData>(),
                             ValueClass<RW::ParamsJT, YkrRWParamsJTData>(),
                             ValueClass<RW::ParamsParasolid, YkrRWParamsParasolidData>(),
                             ValueClass<RW::ParamsSolidworks, YkrRWParamsSolidworksData>(),
                             ValueClass<RW::ParamsInventor, YkrRWParamsInventorData>(),
                             ValueClass<RW::ParamsRhino, YkrRWParamsRhinoData>(),
                             ValueClass<RW::ParamsRevit, YkrRWParamsRevitData>(),
                             ValueClass<RW::ParamsSpecificLoad, YkrRWParamsSpecificLoadData>(),
                             ValueClass<RW::ParamsIncrementalLoad, YkrRWParamsIncrementalLoadData>(),
                             ValueClass<RW::ParamsLoad, YkrRWParamsLoadData>(),
                             ValueClass<RW::ParamsExport3mf, YkrRWParamsExport3mfData>(),
                             ValueClass<RW::ParamsExportAcis, YkrRWParamsExportAcisData>(),
                             ValueClass<RW::ParamsExportFbx, YkrRWParamsExportFbxData>(),
                             ValueClass<RW::HtmlOffline, YkrRWHtmlOfflineData>(),
                             ValueClass<RW::ParamsExportHtml, YkrRWParamsExportHtmlData>(),
                             ValueClass<RW::ParamsExportIges, YkrRWParamsExportIgesData>(),
                             ValueClass<RW::ParamsExportJT, YkrRWParamsExportJTData>(),
                             ValueClass<RW::ParamsExportObj, YkrRWParamsExportObjData>(),
                             ValueClass<RW::ParamsExportParasolid, YkrRWParamsExportParasolidData>(),
                             ValueClass<RW::ParamsExportPrc, YkrRWParamsExportPrcData>(),
                             ValueClass<RW::ParamsExportVtz, YkrRWParamsExportVtzData>(),
                             ValueClass<RW::ParamsExportStep, YkrRWParamsExportStepData>(),
                             ValueClass<RW::ParamsExportStl, YkrRWParamsExportStlData>(),
                             ValueClass<RW::ParamsExportU3D, YkrRWParamsExportU3DData>(),
                             ValueClass<RW::ParamsExportXML, YkrRWParamsExportXMLData>(),
                             ValueClass<RW::ParamsTranslateToPkParts, YkrRWParamsTranslateToPkPartsData>(),
                         }),
                         ClassName);

INSTANTIATE_TEST_SUITE_P(PrcHelpers, EntityContract,
                         testing::Values(HandleOnlyClass<RW::ParamsPrcReadHelper>(),
                                         HandleOnlyClass<RW::ParamsPrcWriteHelper>()),
                         ClassName);

using ParametersTest = SdkTest;

TEST_F(ParametersTest, DefaultLoadIsExactToTheByte) {
    const RW::ParamsLoad load;
    const auto& data = Peek<YkrRWParamsLoadData>(load);
    std::vector<unsigned char> expected(656);
    const auto put = [&](auto value, std::initializer_list<std::size_t> offsets) {
        for (const std::size_t offset : offsets)
            std::memcpy(&expected[offset], &value, sizeof value);
    };
    const std::pair<std::size_t, std::uint16_t> sizes[] = {
        {0, 656},  {8, 48},   {56, 80},  {136, 72},  {208, 32},  {240, 16}, {256, 368}, {264, 24},
        {288, 24}, {312, 24}, {336, 48}, {384, 160}, {408, 136}, {544, 4},  {552, 32},  {584, 8},
        {592, 4},  {596, 6},  {602, 4},  {606, 4},   {612, 8},   {624, 32}};
    for (const auto& [offset, size] : sizes)
        put(size, {offset});
    put(YkrBool{1}, {10, 11, 12, 13, 14, 15, 17, 400, 577, 604});
    put(1, {24, 360});
    put(2, {388, 588});
    put(10, {28});
    put(0.5, {416, 424, 432, 440, 488, 496, 504, 512});
    put(0.1, {448, 456, 464, 472, 480, 520, 528, 536});
    put(data.Pmi.SubstitutionFont, {64});

    const auto* const bytes = reinterpret_cast<const unsigned char*>(&data);
    for (std::size_t offset = 0; offset < expected.size(); ++offset)
        EXPECT_EQ(bytes[offset], expected[offset]) << "at " << offset;
    EXPECT_STREQ(data.Pmi.SubstitutionFont, "Myriad CAD");
}

TEST_F(ParametersTest, ClassesBuiltAloneHaveDefaultsOfTheirOwn) {
    EXPECT_EQ(RW::ParamsTessellation().GetTessellationLevelOfDetail(), 2);
    EXPECT_EQ(RW::ParamsAssembly().GetUseRootDirectory(), 1);
    EXPECT_EQ(RW::ParamsMultiEntries().GetLoadDefault(), 1);
    EXPECT_EQ(RW::ParamsExport3mf().GetTessellation().GetTessellationLevelOfDetail(), 2);
    EXPECT_EQ(RW::ParamsExportStl().GetTessellationLevelOfDetail(), 2);
    EXPECT_EQ(RW::ParamsExportPrc().GetCompressBrepType(), 1);
    EXPECT_EQ(RW::ParamsExportU3D().GetU3DVersion(), 1);
}

TEST_F(ParametersTest, CopyOfALoadOwnsItsDirectoriesAndHasTheColoursSize) {
    RW::ParamsLoad load;
    RW::ParamsSearchDir directory;
    directory.SetPhysicalPath("/parts");
    load.GetAssembly().SetSearchDirectories(ArrayOf<RW::ParamsSearchDirArray>(directory));
    load.GetPmi().SetDefaultColor(Graph::RgbColor());

    const RW::ParamsLoad copy(load);
    load.GetAssembly().GetSearchDirectories().clear();
    EXPECT_EQ(copy.GetAssembly().GetSearchDirectories().at(0).GetPhysicalPath(), UTF8String("/parts"));
    EXPECT_EQ(Peek<YkrRWParamsLoadData>(copy).Pmi.DefaultColor.StructSize, 32);
}

TEST_F(ParametersTest, ReadDrawingsIsOneReadingMode) {
    RW::ParamsGeneral general;
    general.SetReadDrawings(5);
    EXPECT_EQ(general.GetReadingMode2D3D(), 1);
    general.SetReadingMode2D3D(YkrEReadingMode2D3D{2});
    EXPECT_EQ(general.GetReadDrawings(), 0);
}

TEST_F(ParametersTest, OfflineViewerIsOptional) {
    RW::ParamsExportHtml html;
    EXPECT_EQ(ThrownStatus([&] { html.GetHtmlOfflineData(); }), -105);
    html.SetHtmlOfflineData(RW::HtmlOffline());
    EXPECT_EQ(html.GetHtmlOfflineData().GetOptionFlags(), 3U);
    html = RW::ParamsExportHtml();
    EXPECT_FALSE(html.HasHtmlOfflineData());
}

TEST_F(ParametersTest, MapperStaysWithItsObject) {
    RW::ParamsTranslateToPkParts options;
    options.UnsetMapper();
    EXPECT_EQ(options.GetMapper().GetId(), nullptr);

    options.SetMapper(Misc::PKMapper(FakeHandle(1)));
    const RW::ParamsTranslateToPkParts copy(options);
    EXPECT_FALSE(copy.HasMapper());
    options = copy;
    options = RW::ParamsTranslateToPkParts();
    EXPECT_EQ(options.GetMapper().GetId(), FakeHandle(1));
    options.UnsetMapper();
    EXPECT_FALSE(options.HasMapper());
}

TEST_F(ParametersTest, TranslationFillsTheMapperAndThePartsThatHealingReads) {
    const auto translate = Stub<YkrRepresentationItemTranslateToPkParts>(
        [](YkrHandle item, auto* data, double value, auto* count, auto** tags) {
            EXPECT_EQ(value, 2.5);
            *data->Mapper = item;
            *count = 2;
            *tags = SdkArray({7, 8});
            return YkrStatusSuccess;
        });
    const auto heal = Stub<YkrHealPkParts>([](auto* count, auto** tags, auto* /*data*/) {
        ++(*tags)[*count - 1];
        return kSdkFailure;
    });
    const Ri::RepresentationItem item(SeedEntity());
    RW::ParamsTranslateToPkParts options;
    options.SetMapper(Misc::PKMapper());
    auto parts = ArrayOf<LongArray>(1);

    EXPECT_EQ(options.Translate(item, 2.5, parts), YkrStatusSuccess);
    EXPECT_EQ(options.GetMapper().GetId(), item.GetId());
    EXPECT_EQ(options.HealPkParts(parts), kSdkFailure);
    EXPECT_THAT(ValuesIn(parts), testing::ElementsAre(7, 9));
}

TEST_F(ParametersTest, ComputeTessellationRefetchesTheItem) {
    YkrRiRepresentationItemData data;
    Ri::RepresentationItem item(Seed(data));
    EXPECT_EQ(item.GetTessBase().GetId(), nullptr);
    const auto compute = Stub<YkrRiRepresentationItemComputeTessellation>([&](YkrHandle handle, auto* parameters) {
        EXPECT_EQ(parameters->TessellationLevelOfDetail, 2);
        data.TessBase = SeedEntity();
        Seed(data, handle);
        return YkrStatusSuccess;
    });
    EXPECT_EQ(item.ComputeTessellation(RW::ParamsTessellation()), YkrStatusSuccess);
    EXPECT_EQ(item.GetTessBase().GetId(), data.TessBase);
}

TEST_F(ParametersTest, PdfNodeIdsComeFromTheirOwnEntryPoints) {
    const auto read = StubStatus<YkrEntityGetPDFNodeIdFromRead>(kSdkFailure);
    const auto write =
        Stub<YkrEntityGetPDFNodeIdFromWrite>([](YkrHandle entity, YkrHandle other, YkrHandle helper, char** text) {
            EXPECT_THAT((std::vector{entity, other, helper}),
                        testing::ElementsAre(FakeHandle(1), FakeHandle(2), FakeHandle(3)));
            *text = strdup("node");
            return YkrStatusSuccess;
        });
    const Entity entity(FakeHandle(1));
    const Entity other(FakeHandle(2));
    const RW::ParamsPrcWriteHelper helper(FakeHandle(3));
    UTF8String nodeId;
    EXPECT_EQ(entity.GetPDFNodeIdFromWrite(other, helper, nodeId), YkrStatusSuccess);
    EXPECT_EQ(nodeId, UTF8String("node"));
    EXPECT_EQ(entity.GetPDFNodeIdFromRead(other, helper, nodeId), kSdkFailure);
    EXPECT_TRUE(nodeId.is_null());
}

} // namespace
} // namespace Ykr::Test
