#include "support/Sdk.h"

#include <functional>

namespace Ykr::Test {
namespace {

// The SDK may give a count with a null pointer. Such an array holds no elements, whatever its count says.

class CountWithoutElements : public SdkTest {};

/// What an array shows: its size, and the message of `at(0)`, which must refuse.
template <class Array> std::pair<std::int64_t, std::string> ShownBy(const Array& array) {
    try {
        array.at(0);
    } catch (const std::out_of_range& error) {
        return {array.size(), error.what()};
    }
    return {array.size(), "at(0) did not refuse"};
}

TEST_F(CountWithoutElements, ArrayViewsOfEveryKindAreEmpty) {
    YkrTopoShellData shellData;
    shellData.FaceCount = 3;
    const Topo::Shell shell(Seed(shellData));

    YkrTess3DData meshData;
    meshData.FaceCount = 2;
    meshData.NormalCount = 9;
    const Tess::Tess3D mesh(Seed(meshData));

    FileContext context;
    Peek<YkrFileContextData>(context).ContextCount = 4;
    PDF::ModelFileNodes nodes;
    Peek<YkrPDFModelFileNodesData>(nodes).NodeCount = 5;

    const std::string wrappers = "out of range interface array";
    const std::string values = "Out of range";
    const struct {
        const char* name;
        std::pair<std::int64_t, std::string> shown;
        std::string message;
    } cases[] = {
        {"handles", ShownBy(shell.GetFaces()), wrappers},
        {"bytes on the same count", ShownBy(shell.GetOrientationWithShell()), values},
        {"records", ShownBy(mesh.GetFaceTessData()), wrappers},
        {"doubles", ShownBy(mesh.GetNormals()), values},
        {"texts", ShownBy(context.GetContexts()), values},
        {"pointers to records, signed count", ShownBy(nodes.GetNodes()), wrappers},
    };
    for (const auto& array : cases) {
        SCOPED_TRACE(array.name);
        EXPECT_EQ(array.shown, std::make_pair(std::int64_t{0}, array.message));
    }
}

TEST_F(CountWithoutElements, SuchAStructureCopiesAndResizesAsAnEmptyOne) {
    YkrTopoShellData shellData;
    shellData.FaceCount = 3;
    Topo::Shell shell(Seed(shellData));
    const Topo::Shell copy = shell;
    EXPECT_EQ(copy.GetFaces().size(), 0U);

    shell.GetFaces().resize(2);
    EXPECT_EQ(HandlesIn(shell.GetFaces()), (std::vector<YkrHandle>{nullptr, nullptr}));
    EXPECT_EQ(ValuesIn(shell.GetOrientationWithShell()), (std::vector<std::uint8_t>{0, 0}));

    // A grid of texts keeps its cells when it is reshaped; counted cells that are missing are kept as none.
    const PDF::Document document(SeedEntity());
    const std::function<void(PDF::DataTable&)> reshapes[] = {
        [](PDF::DataTable& table) { table.SetNbRows(3); },
        [](PDF::DataTable& table) { table.SetNbCols(3); },
        [](PDF::DataTable& table) { table.SetSize(2, 2); },
    };
    for (const auto& reshape : reshapes) {
        PDF::DataTable table(document);
        Peek<YkrPDFDataTableData>(table).NbRows = 2;
        Peek<YkrPDFDataTableData>(table).NbCols = 2;
        reshape(table);
        EXPECT_EQ(table.Text(1, 1).c_str(), nullptr);
    }
}

TEST_F(CountWithoutElements, IndexedAccessorsRefuseEveryIndex) {
    const PDF::Document document(SeedEntity());
    PDF::DataTable3DViews views;
    Peek<YkrPDFTable3DViewsData>(views).ViewSize = 2;
    PDF::ScrollTable scrollTable(document);
    Peek<YkrPDFScrollTableData>(scrollTable).GridNbCols = 2;
    PDF::DataTable dataTable(document);
    Peek<YkrPDFDataTableData>(dataTable).NbRows = 2;
    Peek<YkrPDFDataTableData>(dataTable).NbCols = 2;
    PDF::DataRelationship relationship(document);
    Peek<YkrPDFDataRelationshipData>(relationship).MapIndexCount = 2;

    const std::function<void()> accesses[] = {
        [&] { views.GetViewIndex(1); },
        [&] { views.SetViewIndex(1, 7); },
        [&] { views.GetViewLabel(1); },
        [&] { views.SetViewLabel(1, "Top"); },
        [&] { views.GetViewImage(1); },
        [&] { views.SetViewImage(1, PDF::Image(document)); },
        [&] { scrollTable.GetGridWidthCell(1); },
        [&] { scrollTable.SetGridWidthCell(1, 20); },
        [&] { scrollTable.GetColumnType(1); },
        [&] { scrollTable.SetColumnType(1, YkrPDFEColumnType{}); },
        [&] { dataTable.Text(1, 1); },
        [&] { relationship.SetMapIndexes(1, 2, 3); },
    };
    for (std::size_t access = 0; access < std::size(accesses); ++access) {
        SCOPED_TRACE(access);
        EXPECT_THROW(accesses[access](), std::out_of_range);
    }
}

TEST_F(CountWithoutElements, ListsAndBuffersThatTheSdkCountsButDoesNotGiveAreEmpty) {
    const auto references = Stub<YkrDrawingGetReferencesList>([](YkrHandle, std::uint32_t* count, char*** texts) {
        *count = 3;
        *texts = nullptr;
        return YkrStatusSuccess;
    });
    const auto paths = Stub<YkrAsmGetFilesPathFromModelFile>([](YkrHandle, std::uint32_t* first, char*** firstPaths,
                                                                std::uint32_t* second, char*** secondPaths,
                                                                std::uint32_t* third, char*** thirdPaths) {
        for (std::uint32_t* count : {first, second, third})
            *count = 2;
        for (char*** list : {firstPaths, secondPaths, thirdPaths})
            *list = nullptr;
        return YkrStatusSuccess;
    });

    UTF8StringArray found;
    EXPECT_EQ(Asm::PartDefinition(SeedEntity()).GetReferencesList(found), YkrStatusSuccess);
    EXPECT_EQ(found.size(), 0U);

    const auto acis = Stub<YkrAsmModelFileExportToAcisBuffer>([](YkrHandle, const auto*, YkrChainedBuffer_t** head) {
        *head = SdkArray({YkrChainedBuffer_t{nullptr, 5, nullptr}});
        return YkrStatusSuccess;
    });
    ChainedBuffer chain;
    EXPECT_EQ(Asm::ModelFile(SeedEntity()).ExportToAcisBuffer({}, chain), YkrStatusSuccess);
    EXPECT_EQ(chain.GetSize(), 0U);
    EXPECT_TRUE(chain.GetBuffer().is_null());

    UTF8StringArray lists[3];
    EXPECT_EQ(Asm::ModelFile(SeedEntity()).GetFilePaths(lists[0], lists[1], lists[2]), YkrStatusSuccess);
    for (const UTF8StringArray& list : lists)
        EXPECT_EQ(list.size(), 0U);
}

} // namespace
} // namespace Ykr::Test
