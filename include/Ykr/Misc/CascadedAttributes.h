#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/Style.h>
#include <Ykr/Ri/CoordinateSystem.h>

namespace Ykr::Misc {

/// The display state that an entity inherits from those above it. While walking a model, build one for the root, and
/// for each child a new one that is pushed onto its father's. Commit() does nothing, so what the setters change stays
/// in the wrapper. The SDK entity is never deleted.
class YKR_API CascadedAttributes final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(CascadedAttributes)

public:
    /// Creates the SDK entity at once, and keeps the status of that. It does not fetch.
    CascadedAttributes();

    signed char GetShow() const;
    void SetShow(signed char show);

    signed char GetRemoved() const;
    void SetRemoved(signed char removed);

    unsigned short GetLayer() const;
    void SetLayer(unsigned short layer);

    const Graph::Style& GetStyle() const;
    Graph::Style& GetStyle();
    void SetStyle(const Graph::Style& style);

    const Ri::CoordinateSystem& GetCoordinateSystem() const;
    Ri::CoordinateSystem& GetCoordinateSystem();
    void SetCoordinateSystem(const Ri::CoordinateSystem& coordinateSystem);

    /// Has the SDK compute the attributes of `entity` below `father`, and fetches them if it succeeds. The result is
    /// the status of the computation; GetStatus() gives that of the fetch. References from GetCoordinateSystem() stay,
    /// and show the new coordinate system.
    YkrStatus Push(const Root::BaseWithGraphics& entity, const CascadedAttributes& father);

    /// Push() for one face of the tessellation of an item.
    YkrStatus PushTessFace(const Ri::RepresentationItem& item, const Tess::Base& tessellation, const Tess::Face& face,
                           unsigned int faceIndex, const CascadedAttributes& father);

    /// Push() for a block of a drawing. The index goes to the SDK as it is.
    YkrStatus DrawingBlockPush(const Drawing::Block& block, unsigned int index, const CascadedAttributes& father);

    /// Hands the SDK the attributes, the occurrence and the address of a pointer-sized answer that this call owns,
    /// and returns the SDK's status. What the SDK writes there is of no known type: it is neither read nor released,
    /// and `value` is left as it is. The structure and the references from the getters stay as they were, also on
    /// success; Fetch() reads what the SDK computed.
    YkrStatus EntityReferencePush(const Asm::ProductOccurrence& occurrence, Variant& value);
};

} // namespace Ykr::Misc
