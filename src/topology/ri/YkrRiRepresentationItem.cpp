#include <Ykr/Ri/RepresentationItem.h>

#include <Ykr/BoundingBox.h>
#include <Ykr/HLR/RepresentationItem.h>
#include <Ykr/HLR/ViewPlane.h>
#include <Ykr/Memory.h>
#include <Ykr/Misc/CascadedAttributes.h>
#include <Ykr/MultiPlanarSection.h>
#include <Ykr/RW/ParamsTessellation.h>
#include <Ykr/Sdk/EntryPoints/Draw.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>

#include "assembly/ParameterBindings.h"
#include "topology/OperationBindings.h"

namespace Ykr::Ri {
namespace {

/// The list that hidden-line removal returns. It releases whatever has not been adopted from it.
struct HiddenLineRecords {
    ~HiddenLineRecords() {
        for (std::uint32_t index = 0; records && index < count; ++index)
            DataRelease(records[index]);
        std::free(records);
    }

    std::uint32_t count = 0;
    YkrHLRRepresentationItemData* records = nullptr;
};

} // namespace

YKR_DEFINE_ENTITY(RepresentationItem)

const Tess::Base& RepresentationItem::GetTessBase() const { return CachedEntity<Tess::Base>(d, d->TessBase); }
Tess::Base& RepresentationItem::GetTessBase() { return CachedEntity<Tess::Base>(d, d->TessBase); }
void RepresentationItem::SetTessBase(const Tess::Base& tessellation) { StoreHandle(d, d->TessBase, tessellation); }

const CoordinateSystem& RepresentationItem::GetCoordinateSystem() const {
    return CachedEntity<CoordinateSystem>(d, d->CoordinateSystem);
}
CoordinateSystem& RepresentationItem::GetCoordinateSystem() {
    return CachedEntity<CoordinateSystem>(d, d->CoordinateSystem);
}
void RepresentationItem::SetCoordinateSystem(const CoordinateSystem& coordinateSystem) {
    StoreHandle(d, d->CoordinateSystem, coordinateSystem);
}

YkrStatus RepresentationItem::EditCoordinateSystem(const CoordinateSystem& coordinateSystem) {
    return ChangeInSdk(
        *this, [] {},
        [&] {
            const YkrStatus status =
                Call(YkrRiRepresentationItemEditCoordinateSystem, GetId(), DataOf(coordinateSystem));
            // Not before the call: the argument may be the cached wrapper.
            DropCachedEntity(d, d->CoordinateSystem);
            DropCachedEntity(d, d->TessBase);
            return status;
        });
}

YkrStatus RepresentationItem::ComputeTessellation(const RW::ParamsTessellation& parameters) {
    return ChangeInSdk(
        *this,
        [&] {
            DropCachedEntity(d, d->CoordinateSystem);
            DropCachedEntity(d, d->TessBase);
        },
        [&] { return Call(YkrRiRepresentationItemComputeTessellation, GetId(), DataOf(parameters)); });
}

YkrStatus RepresentationItem::ReleaseTessellation() { return Call(YkrRiReleaseTessellation, GetId()); }

YkrStatus RepresentationItem::ComputeBoundingBox(BoundingBox& box) const {
    return Call(YkrMiscComputeBoundingBox, GetId(), nullptr, DataOf(box));
}

YkrStatus RepresentationItem::DeepCopy(RepresentationItem& copy) const {
    return ReceiveEntity(copy,
                         [&](YkrHandle* created) { return Call(YkrRiRepresentationItemDeepCopy, GetId(), created); });
}

YkrStatus RepresentationItem::Draw(const Misc::CascadedAttributes& attributes) {
    return Call(YkrDrawRepresentationItem, GetId(), attributes.GetId());
}

YkrStatus RepresentationItem::ExportToAcisBuffer(ChainedBuffer& buffer, double value) {
    return ReceiveChain(buffer, [&](YkrChainedBuffer_t** head) {
        return Call(YkrRepresentationItemExportToAcisBuffer, GetId(), head, value);
    });
}

YkrStatus RepresentationItem::ExportToParasolidBuffer(ChainedBuffer& buffer, double value) {
    return ReceiveChain(buffer, [&](YkrChainedBuffer_t** head) {
        return Call(YkrRepresentationItemExportToParasolidBuffer, GetId(), head, value);
    });
}

YkrStatus RepresentationItem::ExportToParasolidFile(const UTF8String& path, double value) {
    return Call(YkrRepresentationItemExportToParasolidFile, GetId(), path.c_str(), value);
}

YkrStatus RepresentationItem::ComputeOrthoHLR(const RepresentationItemArray& items, const DoubleArray& values,
                                              const HLR::ViewPlane& plane, HLR::RepresentationItemArray& results) {
    HiddenLineRecords received;
    const YkrStatus status = Call(YkrComputeOrthoHLROnRepresentationItems, items.size(), ElementsOf(items),
                                  ElementsCellOf(values), DataOf(plane), &received.count, &received.records);
    HLR::RepresentationItemArray defaults;
    defaults.resize(received.count);
    HandOverAnew(defaults, results);
    for (std::uint32_t index = 0; received.records && index < received.count; ++index)
        AdoptData(results[index], received.records[index]);
    return status;
}

YkrStatus RepresentationItem::CutWithMultiPlanarSections(const RepresentationItemArray& items,
                                                         const DoubleArray& values, const MultiPlanarSection& cut,
                                                         RepresentationItemArray& first,
                                                         RepresentationItemArray& second) {
    RepresentationItemArray received;
    YkrHandle* secondHandles = nullptr;
    const YkrStatus status =
        Call(YkrCutWithMultiPlanarSectionOnRepresentationItems, items.size(), ElementsOf(items), ElementsCellOf(values),
             DataOf(cut), CountCellOf(received), ElementsCellOf(received), &secondHandles);
    const SystemBuffer<YkrHandle> owned(secondHandles);
    const std::uint32_t count = received.size();
    RepresentationItemArray secondReceived;
    // Without a second list, the caller's handles stay in the slots that remain.
    CopyElements(secondReceived, owned ? owned.get() : ElementsOf(second), owned ? count : second.size());
    secondReceived.resize(count);
    HandOverTogether(received, first, secondReceived, second);
    return status;
}

} // namespace Ykr::Ri
