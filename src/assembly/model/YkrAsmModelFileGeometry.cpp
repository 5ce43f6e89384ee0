/*
 * Runs the geometry operations of a model file, from physical properties and face comparison to
 * sewing, sections and hidden-line removal. A method passes the model's handle and the data of its
 * arguments to one SDK entry point and returns that entry point's status. Lists that the SDK fills
 * are received in local arrays or through a receiving helper first, and reach the caller's arrays
 * afterwards. Sewing is the exception in how it treats the model: it passes the cell of the
 * handle, so the call can change which model this object refers to.
 */
#include <Ykr/Asm/ModelFile.h>

#include <Ykr/CompareOutput.h>
#include <Ykr/CopyAndAdaptBrepModel.h>
#include <Ykr/CopyAndAdaptBrepModelError.h>
#include <Ykr/HLR/Options.h>
#include <Ykr/HLR/RepresentationItem.h>
#include <Ykr/HLR/ViewPlane.h>
#include <Ykr/Mkp/View.h>
#include <Ykr/MultiPlanarSection.h>
#include <Ykr/PhysicalProperties.h>
#include <Ykr/PlanarSection.h>
#include <Ykr/ProjectPointCloudManager.h>
#include <Ykr/Ri/Set.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/SewOptions.h>

#include "assembly/Bindings.h"
#include "topology/OperationBindings.h"

namespace Ykr::Asm {
namespace {

// Gives a hidden-line list back through the entry point that made it: with null for the model,
// view, plane and options, only the count and the list are left to act on.
void ReleaseHiddenLines(std::uint32_t* count, YkrHandle** items) {
    Call(YkrComputeOrthoHLROnModelFile3, nullptr, nullptr, nullptr, nullptr, count, items);
}

YkrStatus ComputeHiddenLines(const ModelFile& model, const Mkp::View& view, const HLR::ViewPlane& plane,
                             const YkrHLROptionsData* options, HLR::RepresentationItemArray& result) {
    // The SDK fills this local array, so the caller's result is not touched while the call runs.
    HLR::RepresentationItemArray items;
    const YkrStatus status = Call(YkrComputeOrthoHLROnModelFile3, model.GetId(), view.GetId(), DataOf(plane), options,
                                  CountCellOf(items), ElementsCellOf(items));
    // Ties the list to its release function before it is handed over. Both steps run whatever the
    // status is.
    ReleaseThrough<ReleaseHiddenLines>(items);
    HandOver(items, result);
    return status;
}

} // namespace

YkrStatus ModelFile::ComputePhysicalProperties(PhysicalProperties& properties) const {
    return Call(YkrComputeModelFilePhysicalProperties, GetId(), DataOf(properties));
}

YkrStatus ModelFile::CompareFacesInBrepModels(const ModelFile& other, double tolerance, CompareOutput& output) {
    // ReceiveData supplies the record that the SDK fills; the two models go in as handles.
    return ReceiveData(
        output, [&](auto* data) { return Call(YkrCompareFacesInBrepModels, GetId(), other.GetId(), tolerance, data); });
}

YkrStatus ModelFile::CreateProjectPointCloudManager(ProjectPointCloudManager& manager) {
    return Call(YkrProjectPointCloudManagerCreateFromModelFile, GetId(), CellOf(manager));
}

YkrStatus ModelFile::Sew(double tolerance, const SewOptions& options) {
    // The SDK gets the cell and may put another handle in it, so the old value is kept for
    // comparison.
    const YkrHandle before = GetId();
    const YkrStatus status = Call(YkrAsmModelFileSew, CellOf(*this), tolerance, DataOf(options));
    // The test goes by the handle and not by the status, so a replaced handle is fetched even when
    // the call reports a failure.
    if (GetId() != before)
        Fetch();
    return status;
}

YkrStatus ModelFile::AdaptAndReplaceAllBrep(const CopyAndAdaptBrepModel& settings) {
    return Call(YkrAdaptAndReplaceAllBrepInModelFile, GetId(), DataOf(settings));
}

YkrStatus ModelFile::AdaptAndReplaceAllBrepAdvanced(const CopyAndAdaptBrepModel& settings,
                                                    CopyAndAdaptBrepModelErrorArray& errors) {
    return ReceiveArray(errors, [&](std::uint32_t* count, auto** records) {
        return Call(YkrAdaptAndReplaceAllBrepInModelFileAdvanced, GetId(), DataOf(settings), count, records);
    });
}

YkrStatus ModelFile::ComputePlanarSection(const PlanarSection& section, Ri::SetArray& sets) const {
    return ReceiveArray(sets, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrComputePlanarSectionOnModelFile, GetId(), DataOf(section), count, handles);
    });
}

YkrStatus ModelFile::CutWithMultiPlanarSectionOnModelFile(const Mkp::View& view, const MultiPlanarSection& section,
                                                          Ri::RepresentationItemArray& first,
                                                          Ri::RepresentationItemArray& second) {
    Ri::RepresentationItemArray firstItems;
    Ri::RepresentationItemArray secondItems;
    // The SDK reports one count for both lists. It is copied into both arrays before the
    // hand-over: a count of 3 means three entries in firstItems and three in secondItems.
    std::uint32_t count = 0;
    const YkrStatus status = Call(YkrCutWithMultiPlanarSectionOnModelFile, GetId(), view.GetId(), DataOf(section),
                                  &count, ElementsCellOf(firstItems), ElementsCellOf(secondItems));
    *CountCellOf(firstItems) = *CountCellOf(secondItems) = count;
    HandOverTogether(firstItems, first, secondItems, second);
    return status;
}

YkrStatus ModelFile::ComputeOrthoHLR(const Mkp::View& view, const HLR::ViewPlane& plane,
                                     HLR::RepresentationItemArray& result) const {
    // Null stands for the options here; the overload below passes the caller's.
    return ComputeHiddenLines(*this, view, plane, nullptr, result);
}

YkrStatus ModelFile::ComputeOrthoHLR(const Mkp::View& view, const HLR::ViewPlane& plane, const HLR::Options& options,
                                     HLR::RepresentationItemArray& result) const {
    return ComputeHiddenLines(*this, view, plane, DataOf(options), result);
}

} // namespace Ykr::Asm
