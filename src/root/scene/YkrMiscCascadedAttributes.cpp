/*
 * Holds attributes such as visibility, layer, style and coordinate system, and lets the SDK work
 * them out for an entity under its father. The constructor creates the object in the SDK; a push
 * then passes this object's handle with those of the entity and the father, and the getters read
 * the refreshed structure. To walk down a tree, the object filled for one level serves as the
 * father of the next.
 */
#include <Ykr/Misc/CascadedAttributes.h>

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Drawing/Block.h>
#include <Ykr/Ri/RepresentationItem.h>
#include <Ykr/Root/BaseWithGraphics.h>
#include <Ykr/Sdk/EntryPoints/Drawing.h>
#include <Ykr/Tess/Face.h>

#include "root/SceneBindings.h"
#include "topology/ItemBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY_MEMBERS(CascadedAttributes)

CascadedAttributes::CascadedAttributes() : d(NewNode(ClassInfo())) {
    // The node is made first, in the initialiser, as the create call needs its cell to put the
    // handle in. A constructor cannot return a status, so StoreStatus() takes it together with the
    // object.
    StoreStatus(*this, Call(YkrMiscCascadedAttributesCreate, CellOf(*this)));
}

signed char CascadedAttributes::GetShow() const { return d->Show; }
void CascadedAttributes::SetShow(signed char show) { d->Show = ToFlag(show); }

signed char CascadedAttributes::GetRemoved() const { return d->Removed; }
// Reduced to 0 or 1 in the same way as Show, so 5 is stored as 1.
void CascadedAttributes::SetRemoved(signed char removed) { d->Removed = ToFlag(removed); }

unsigned short CascadedAttributes::GetLayer() const { return d->Layer; }
void CascadedAttributes::SetLayer(unsigned short layer) { d->Layer = layer; }

const Graph::Style& CascadedAttributes::GetStyle() const { return CachedRecord<Graph::Style>(d, d->Style); }
Graph::Style& CascadedAttributes::GetStyle() { return CachedRecord<Graph::Style>(d, d->Style); }
// The style is a record and its contents are copied, whereas the coordinate system below is stored
// as a handle.
void CascadedAttributes::SetStyle(const Graph::Style& style) { StoreRecord(d, d->Style, style); }

const Ri::CoordinateSystem& CascadedAttributes::GetCoordinateSystem() const {
    return CachedEntity<Ri::CoordinateSystem>(d, d->CoordinateSystem);
}
Ri::CoordinateSystem& CascadedAttributes::GetCoordinateSystem() {
    return CachedEntity<Ri::CoordinateSystem>(d, d->CoordinateSystem);
}
void CascadedAttributes::SetCoordinateSystem(const Ri::CoordinateSystem& coordinateSystem) {
    StoreHandle(d, d->CoordinateSystem, coordinateSystem);
}

// The three pushes that refresh the structure first drop the coordinate system, whatever the status, so that it is
// registered and fetched anew on its next use. The style view shows the structure in place and needs nothing.

YkrStatus CascadedAttributes::Push(const Root::BaseWithGraphics& entity, const CascadedAttributes& father) {
    // ChangeInSdk() gets two steps, the drop of the cached wrapper and the SDK call that yields
    // the status. Without the drop, GetCoordinateSystem() could go on showing the wrapper built
    // for the previous handle.
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->CoordinateSystem); },
        [&] { return Call(YkrMiscCascadedAttributesPush, GetId(), entity.GetId(), father.GetId()); });
}

YkrStatus CascadedAttributes::PushTessFace(const Ri::RepresentationItem& item, const Tess::Base& tessellation,
                                           const Tess::Face& face, unsigned int faceIndex,
                                           const CascadedAttributes& father) {
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->CoordinateSystem); },
        [&] {
            // The face goes to the SDK as its raw data, while the item, the tessellation and the
            // father go by handle. The face and faceIndex are passed separately and nothing here
            // checks that they belong together, so the caller must keep them in step.
            return Call(YkrMiscCascadedAttributesPushTessFace, GetId(), item.GetId(), tessellation.GetId(),
                        DataOf(face), faceIndex, father.GetId());
        });
}

YkrStatus CascadedAttributes::DrawingBlockPush(const Drawing::Block& block, unsigned int index,
                                               const CascadedAttributes& father) {
    // The index goes to the SDK unchecked, so the returned status is the place to look for a
    // refusal.
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->CoordinateSystem); },
        [&] { return Call(YkrDrawingBlockPushMiscCascadedAttributes, GetId(), block.GetId(), index, father.GetId()); });
}

YkrStatus CascadedAttributes::EntityReferencePush(const Asm::ProductOccurrence& occurrence, Variant& /*value*/) {
    void* answer = nullptr;
    return Call(YkrMiscCascadedAttributesEntityReferencePush, GetId(), occurrence.GetId(), &answer);
}

} // namespace Ykr::Misc
