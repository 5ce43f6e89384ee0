// Operations that give back or fill two lists in one call change both as one step: where memory runs out on the
// library's side, both arrays show what they showed before, their element wrappers included, and the SDK gets back
// what it lent, each list once.

#include "support/Allocations.h"
#include "support/Sdk.h"

#include "BillOfMaterials.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace Ykr::Test {
namespace {

using ListsOfOneCall = SdkTest;

// Each operation runs against both ways in which the library allocates. FailEachAllocation repeats
// the first lambda with one allocation after another failing and calls the second after each
// failure, until a run gets through; the checks behind it therefore see the state after success.
TEST_F(ListsOfOneCall, RunningOutOfMemoryLeavesBothListsOfABillOfMaterialsAsTheyWere) {
    // The lambdas capture nothing, so that they convert to the plain function pointer in the table
    // of cases.
    const auto freeBom = [](Bom& bom) { return PDF::Bom::ElementInfo::FreeBOMInfo(bom.rows, bom.references); };
    // Fills the same arrays that already hold the rows and references, so the old lists have to
    // stay until the new ones are complete.
    const auto getBom = [](Bom& bom) {
        return PDF::Bom::ElementInfo::GetBOMInfo(bom.model, bom.helper, 0, bom.rows, bom.references);
    };
    const struct {
        const char* name;
        YkrStatus (*act)(Bom& bom);
        Failing failing;
        // The length of both lists after success. Zero also marks the FreeBOMInfo cases, for which
        // the number of lists given back is checked.
        int rowsAfter;
    } cases[] = {
        {"FreeBOMInfo, failing each allocation of Ykr::Allocate", freeBom, Failing::AllocateInLibrary, 0},
        {"FreeBOMInfo, failing each allocation of operator new", freeBom, Failing::OperatorNewInLibrary, 0},
        {"GetBOMInfo into the arrays that hold them, failing each allocation of Ykr::Allocate", getBom,
         Failing::AllocateInLibrary, 3},
        {"GetBOMInfo into the arrays that hold them, failing each allocation of operator new", getBom,
         Failing::OperatorNewInLibrary, 3},
    };
    for (const auto& operation : cases) {
        SCOPED_TRACE(operation.name);
        {
            // A new one for each case, because a FreeBOMInfo case ends with both lists empty.
            Bom bom;
            // The addresses of these two elements are compared after each failure: equal contents
            // are not enough, since a caller may still hold a reference to an element. One is
            // reached through the non-const access and the other through the const one.
            PDF::Bom::ElementInfo& row = bom.rows[1];
            const PDF::NodesReferences& reference = std::as_const(bom.references)[2];
            // Done before the snapshot, so that the state to be kept includes a change made by the
            // caller.
            row.SetName("renamed");
            const std::vector<std::string> before = RowsOf(bom);
            int givenBack = 0;
            // Read before the stub goes in, so that the stub can forward to the earlier function
            // instead of calling itself.
            const auto takeRows = YkrPDFFreeBOMInfoElementInfo;
            const auto freeRows =
                Stub<YkrPDFFreeBOMInfoElementInfo>([&](std::int32_t count, YkrPDFBomElementInfoData** elements) {
                    // Counts a list when its pointer is not null; a call with a null list gives
                    // nothing back.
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
                    // Starts from zero in each run, so that the check after a failure sees what
                    // that one attempt gave back.
                    givenBack = 0;
                    EXPECT_EQ(operation.act(bom), YkrStatusSuccess);
                },
                [&] {
                    EXPECT_EQ(RowsOf(bom), before);
                    // Stops this check before the elements at index 1 and 2 are reached in a list
                    // that has become too short.
                    ASSERT_EQ(bom.rows.size(), 3);
                    ASSERT_EQ(bom.references.size(), 3);
                    EXPECT_EQ(&bom.rows[1], &row);
                    EXPECT_EQ(&std::as_const(bom.references)[2], &reference);
                    // FreeBOMInfo() gives nothing back before both lists are ready to go; GetBOMInfo() gives back at
                    // once the lists that it has just been lent, so its count is not checked.
                    if (operation.rowsAfter == 0) {
                        EXPECT_EQ(givenBack, 0);
                    }
                },
                operation.failing);
            // Without at least one failed allocation, the checks for a failure would never have
            // run and the case would pass without showing anything.
            EXPECT_GT(allocations, 0U);
            EXPECT_EQ(bom.rows.size(), operation.rowsAfter);
            EXPECT_EQ(bom.references.size(), operation.rowsAfter);
        }
        // The inner scope has ended, so the lists and the stubs are already gone when the ledger
        // is asked.
        EXPECT_EQ(LedgerFaults(), "");
    }
}

/// An array that the SDK leaves for the system's free, made with an allocation that no test fails.
template <class Element> Element* SystemArray(std::initializer_list<Element> elements) {
    auto* const array = static_cast<Element*>(std::malloc(elements.size() * sizeof(Element)));
    // The memory from malloc holds no objects yet, so the elements are constructed in it and not
    // assigned.
    std::uninitialized_copy(elements.begin(), elements.end(), array);
    return array;
}

/// The first coordinates of an array of points.
template <class Points> std::string XsIn(const Points& points) {
    // X alone is enough here, because the points put in before a call and those that the stubs
    // deliver differ in X.
    std::vector<double> values;
    for (unsigned int index = 0; index < points.size(); ++index)
        values.push_back(points[index].GetX());
    return testing::PrintToString(values);
}

std::vector<std::string> TextsIn(const UTF8StringArray& texts) {
    std::vector<std::string> values;
    // The string copies the characters while the temporary UTF8String still exists, which is until
    // the end of the statement.
    for (unsigned int index = 0; index < texts.size(); ++index)
        values.emplace_back(UTF8String(texts[index]).c_str());
    return values;
}

// The same for the other operations that fill several arrays in one call: each output is as it was after a failure,
// and all of them show the new elements after success.
TEST_F(ListsOfOneCall, RunningOutOfMemoryLeavesEveryOutputOfOneCallAsItWas) {
    char path[] = "path";
    char* paths[] = {path, path};
    const auto xml = Stub<YkrAsmModelFileExportToXMLFile>([](auto, auto*, auto*, auto* count, auto** ids, auto** all) {
        *count = 2;
        *ids = SystemArray({10U, 20U});
        *all = SystemArray({FakeHandle(1), FakeHandle(2)});
        return YkrStatusSuccess;
    });
    // Each output holds one text before the call, so the counts of 1, 0 and 2 let the first keep
    // its length, the second become empty and the third grow. The second gets a pointer that is
    // not null although its count is zero.
    const auto files = Stub<YkrAsmGetFilesPathFromModelFile>(
        [&](YkrHandle, auto* firstCount, auto* first, auto* secondCount, auto* second, auto* thirdCount, auto* third) {
            *firstCount = 1;
            *secondCount = 0;
            *thirdCount = 2;
            *first = *second = *third = paths;
            return YkrStatusSuccess;
        });
    const auto cut = Stub<YkrCutWithMultiPlanarSectionOnRepresentationItems>(
        [](auto, auto, auto, auto, auto* count, auto** first, auto** second) {
            *count = 2;
            *first = SystemArray({FakeHandle(3), FakeHandle(4)});
            *second = SystemArray({FakeHandle(5), FakeHandle(6)});
            return YkrStatusSuccess;
        });
    // Unlike the other stubs, this one lends nothing: it writes into arrays that the library
    // provides, as many elements as the call asks for.
    const auto evaluate = Stub<YkrCrvEvaluatePointAndNormal>(
        [](YkrHandle, double, unsigned int, const YkrHandle*, unsigned int count, auto* points, auto* normals) {
            for (unsigned int index = 0; index < count; ++index) {
                points[index].X = 1;
                normals[index].X = -1;
            }
            return YkrStatusSuccess;
        });
    const auto projectOnCurve = Stub<YkrCrvProjectPoint>([](YkrHandle, auto*, auto* count, auto** found, auto** far) {
        *count = 2;
        *found = SystemArray({1.0, 2.0});
        *far = SystemArray({3.0, 4.0});
        return YkrStatusSuccess;
    });
    // Both lists share one count but differ in element type, so the two outputs are filled in
    // different ways and still have to change together.
    const auto projectOnSurface =
        Stub<YkrSurfProjectPoint>([](YkrHandle, auto*, auto* count, auto** found, auto** far) {
            *count = 2;
            *found = SystemArray<YkrVector2dData>({{24, 1, 2}, {24, 3, 4}});
            *far = SystemArray({5.0, 6.0});
            return YkrStatusSuccess;
        });
    // Builds the array of one text that an output holds before the call.
    const auto names = [](const char* text) {
        UTF8StringArray texts;
        texts.resize(1);
        texts[0] = text;
        return texts;
    };
    const auto items = [](std::uintptr_t handle) {
        return ArrayOf<Ri::RepresentationItemArray>(Ri::RepresentationItem(FakeHandle(handle)));
    };
    // The outputs are shared by the cases through references, and some are used more than once:
    // the V angles of secondBlend serve two of them. What one case leaves behind is still there
    // when the next begins, until its fill() sets the outputs again.
    UnsignedLongArray ids;
    EntityArray entities;
    UTF8StringArray first, second, third;
    // Outputs that are views of structures. Where a structure has other arrays on the same count, a change of length
    // resizes them too, which allocates: one step is all or nothing only if every output is ready before the first
    // changes.
    Ri::Set firstSet, secondSet;
    // Two owners, so that the outputs of one call lie in different structures and a change of
    // length in one leaves the other alone.
    Surf::Blend03 firstBlend, secondBlend;
    Drawing::Vertices solutionOwner;
    const Asm::ModelFile model(SeedEntity());
    const Crv::Base curve(FakeHandle(11));
    const Surf::Base surface(FakeHandle(12));
    // The outputs are printed into one string, so a single comparison covers the lengths and
    // values of arrays of different types.
    const struct {
        const char* name;
        std::function<void()> fill; ///< Gives the outputs what they hold before the call.
        std::function<YkrStatus()> act;
        std::function<std::string()> outputs;
    } cases[] = {
        {"ExportToXMLFile",
         [&] {
             // One element each, against the two that the stub delivers, so that success changes
             // the lengths as well as the values.
             ids = ArrayOf<UnsignedLongArray>(7U);
             entities = ArrayOf<EntityArray>(Entity(FakeHandle(7)));
         },
         [&] { return model.ExportToXMLFile({}, "out", ids, entities); },
         [&] { return testing::PrintToString(ValuesIn(ids)) + testing::PrintToString(HandlesIn(entities)); }},
        {"GetFilePaths",
         [&] {
             first = names("x");
             second = names("y");
             third = names("z");
         },
         [&] { return model.GetFilePaths(first, second, third); },
         [&] {
             return testing::PrintToString(TextsIn(first)) + testing::PrintToString(TextsIn(second)) +
                    testing::PrintToString(TextsIn(third));
         }},
        {"CutWithMultiPlanarSections, into views",
         [&] {
             firstSet.GetRepItems() = items(8);
             secondSet.GetRepItems() = items(9);
         },
         [&] {
             return Ri::RepresentationItem::CutWithMultiPlanarSections({}, {}, {}, firstSet.GetRepItems(),
                                                                       secondSet.GetRepItems());
         },
         [&] {
             return testing::PrintToString(HandlesIn(firstSet.GetRepItems())) +
                    testing::PrintToString(HandlesIn(secondSet.GetRepItems()));
         }},
        {"Crv::Base::EvaluatePointAndNormal, into views with arrays on their counts",
         [&] {
             // One point each, while the call asks for two. Both views must grow, and the other
             // arrays on their counts with them.
             firstBlend.GetPositions() = ArrayOf<Vector3dArray>(Vector3d(7, 0, 0));
             secondBlend.GetTangent() = ArrayOf<Vector3dArray>(Vector3d(8, 0, 0));
         },
         [&] { return curve.EvaluatePointAndNormal(0, {}, 2, firstBlend.GetPositions(), secondBlend.GetTangent()); },
         [&] { return XsIn(firstBlend.GetPositions()) + XsIn(secondBlend.GetTangent()); }},
        {"Crv::Base::ProjectPoint, into views with arrays on their counts",
         [&] {
             firstBlend.GetParameters() = ArrayOf<DoubleArray>(7.0);
             secondBlend.GetRail2AnglesV() = ArrayOf<DoubleArray>(8.0);
         },
         [&] { return curve.ProjectPoint({}, firstBlend.GetParameters(), secondBlend.GetRail2AnglesV()); },
         [&] {
             return testing::PrintToString(ValuesIn(firstBlend.GetParameters())) +
                    testing::PrintToString(ValuesIn(secondBlend.GetRail2AnglesV()));
         }},
        {"Surf::Base::ProjectPoint, into views, the second with arrays on its count",
         [&] {
             // The points belong to a structure of another kind than the angles, so the two
             // outputs follow different rules when they are resized.
             solutionOwner.GetPoints() = ArrayOf<Vector2dArray>(Vector2d(7, 0));
             secondBlend.GetRail2AnglesV() = ArrayOf<DoubleArray>(8.0);
         },
         [&] { return surface.ProjectPoint({}, solutionOwner.GetPoints(), secondBlend.GetRail2AnglesV()); },
         [&] {
             return XsIn(solutionOwner.GetPoints()) + testing::PrintToString(ValuesIn(secondBlend.GetRail2AnglesV()));
         }},
    };
    for (const auto& operation : cases) { // None of them allocates with operator new on the library's side.
        SCOPED_TRACE(operation.name);
        // Has to come before the snapshot, which would otherwise show what the previous case left.
        operation.fill();
        const std::string before = operation.outputs();
        // Each failed attempt is compared with the same snapshot, so a small change left by one of
        // them would show at once.
        EXPECT_GT(FailEachAllocation([&] { EXPECT_EQ(operation.act(), YkrStatusSuccess); },
                                     [&] { EXPECT_EQ(operation.outputs(), before); }, Failing::AllocateInLibrary),
                  0U);
        // Shows that the last run did change the outputs, and that the printed text can tell old
        // from new: for EvaluatePointAndNormal, the X of 7 gives way to 1 and 1.
        EXPECT_NE(operation.outputs(), before);
    }
}

} // namespace
} // namespace Ykr::Test
