// Geometric operations: their entities are stored, and nothing is computed. What an operation lists comes from what
// the tests seed.

#include "Lists.h"
#include "Modules.h"
#include "Store.h"

namespace StandIn {
namespace {

/// A null model takes a list back.
YkrStatus ComputeModelHiddenLines(YkrHandle model, YkrHandle view, const YkrHLRViewPlaneData* plane,
                                  const YkrHLROptionsData* options, std::uint32_t* count, YkrHandle** items) {
    // The count is read here, so the caller has to pass the one it received with the list.
    if (!model)
        return TakeBack(*count, items);
    if (const YkrStatus status = CheckEntity(model))
        return status;
    // The view and the options may be null; the plane is checked in every case.
    if (const YkrStatus status = view ? CheckEntity(view) : YkrStatusSuccess)
        return status;
    if (const YkrStatus status = CheckData(plane))
        return status;
    if (const YkrStatus status = options ? CheckData(options) : YkrStatusSuccess)
        return status;
    // The view, the plane and the options are only validated. The answer depends on the list
    // seeded for the model alone.
    const ModelHiddenLines* const stored = Find<ModelHiddenLines>(model);
    if (!stored)
        return kNotSupported;
    LendList(stored->Items, stored->Count, count, items);
    return YkrStatusSuccess;
}

/// A null first group takes a list back.
YkrStatus ComputeCollisions(const YkrCollisionGroupData* first, const YkrCollisionGroupData* second,
                            const YkrCollisionParameterData* parameters, std::uint32_t* count,
                            YkrCollisionResultData** results) {
    if (!first)
        return TakeBack(*count, results);
    if (!IsRunning())
        return kNotInitialized;
    // All three checks run before the loop starts, and the first failure in argument order is the
    // one reported.
    for (const YkrStatus status : {CheckData(first), CheckData(second), CheckData(parameters)}) {
        if (status != YkrStatusSuccess)
            return status;
    }
    // Only the first item of the first group is looked up. Testing the count first keeps an empty
    // group from reading its array, and such a group ends in kNotSupported.
    const ItemCollisions* const stored =
        first->ItemCount != 0 ? Find<ItemCollisions>(first->RepresentationItems[0].RepresentationItem) : nullptr;
    if (!stored)
        return kNotSupported;
    LendList(stored->Results, stored->Count, count, results);
    return YkrStatusSuccess;
}

} // namespace

void ServeOperations() {
    Serve(YkrHLRRepresentationItemGet, YkrFaceUVPointInsideManagerCreate);
    YkrComputeOrthoHLROnModelFile3 = ComputeModelHiddenLines;
    YkrCollisionCompute = ComputeCollisions;
}

} // namespace StandIn
