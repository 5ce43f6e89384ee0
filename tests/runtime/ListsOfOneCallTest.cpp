// Operations that give back or fill two lists in one call change both as one step: where memory runs out on the
// library's side, both arrays show what they showed before, their element wrappers included, and the SDK gets back
// what it lent, each list once.

#include "support/Allocations.h"
#include "support/Sdk.h"

#include "BillOfMaterials.h"

namespace Ykr::Test {
namespace {

using ListsOfOneCall = SdkTest;

TEST_F(ListsOfOneCall, RunningOutOfMemoryLeavesBothListsOfABillOfMaterialsAsTheyWere) {
    const auto freeBom = [](Bom& bom) { return PDF::Bom::ElementInfo::FreeBOMInfo(bom.rows, bom.references); };
    const auto getBom = [](Bom& bom) {
        return PDF::Bom::ElementInfo::GetBOMInfo(bom.model, bom.helper, 0, bom.rows, bom.references);
    };
    // GetBOMInfo() makes no allocation of operator new on the library's side.
    const struct {
        const char* name;
        YkrStatus (*act)(Bom& bom);
        Failing failing;
        int rowsAfter;
    } cases[] = {
        {"FreeBOMInfo, failing each allocation of Ykr::Allocate", freeBom, Failing::AllocateInLibrary, 0},
        {"FreeBOMInfo, failing each allocation of operator new", freeBom, Failing::OperatorNewInLibrary, 0},
        {"GetBOMInfo into the arrays that hold them, failing each allocation of Ykr::Allocate", getBom,
         Failing::AllocateInLibrary, 3},
    };
    for (const auto& operation : cases) {
        SCOPED_TRACE(operation.name);
        {
            Bom bom;
            PDF::Bom::ElementInfo& row = bom.rows[1];
            const PDF::NodesReferences& reference = std::as_const(bom.references)[2];
            row.SetName("renamed");
            const std::vector<std::string> before = RowsOf(bom);
            int givenBack = 0;
            const auto takeRows = YkrPDFFreeBOMInfoElementInfo;
            const auto freeRows =
                Stub<YkrPDFFreeBOMInfoElementInfo>([&](std::int32_t count, YkrPDFBomElementInfoData** elements) {
                    givenBack += *elements != nullptr;
                    return takeRows(count, elements);
                });
            const auto takeReferences = YkrPDFFreeBOMInfoNodesReferences;
            const auto freeReferences = Stub<YkrPDFFreeBOMInfoNodesReferences>(
                [&](std::int32_t count, YkrPDF3DNodesReferencesData** references) {
                    givenBack += *references != nullptr;
                    return takeReferences(count, references);
                });
            const std::size_t allocations = FailEachAllocation(
                [&] {
                    givenBack = 0;
                    EXPECT_EQ(operation.act(bom), YkrStatusSuccess);
                },
                [&] {
                    EXPECT_EQ(RowsOf(bom), before);
                    EXPECT_EQ(&bom.rows[1], &row);
                    EXPECT_EQ(&std::as_const(bom.references)[2], &reference);
                    if (operation.rowsAfter == 0) { // What GetBOMInfo() had just lent goes back at once.
                        EXPECT_EQ(givenBack, 0);
                    }
                },
                operation.failing);
            EXPECT_GT(allocations, 0U);
            EXPECT_EQ(bom.rows.size(), operation.rowsAfter);
            EXPECT_EQ(bom.references.size(), operation.rowsAfter);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

} // namespace
} // namespace Ykr::Test
