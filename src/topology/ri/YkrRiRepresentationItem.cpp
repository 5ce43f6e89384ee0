#include <Ykr/Ri/RepresentationItem.h>

#include <Ykr/BoundingBox.h>
#include <Ykr/Misc/CascadedAttributes.h>
#include <Ykr/Sdk/EntryPoints/Draw.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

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
    const YkrStatus status = Call(YkrRiRepresentationItemEditCoordinateSystem, GetId(), DataOf(coordinateSystem));
    // Not before the call: the argument may be the cached wrapper.
    DropCachedEntity(d, d->CoordinateSystem);
    DropCachedEntity(d, d->TessBase);
    return FetchOnSuccess(*this, status);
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

} // namespace Ykr::Ri
