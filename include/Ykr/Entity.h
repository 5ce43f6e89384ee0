#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// A handle of any type, with the questions that the SDK answers for every entity. It holds no structure: ask
/// GetEntityType() and build the typed wrapper from GetId(). The queries pass a null handle on to the SDK.
class YKR_API Entity final : public AbstractEntity {
    YKR_ENTITY(Entity)

public:
    /// Looks an entity up in one of the SDK's global tables. `entity` is replaced whatever the status.
    static YkrStatus GetFromIndex(unsigned int index, YkrEEntityType type, Entity& entity);

    /// YkrEntityTypeUnknown if the SDK gives no answer.
    YkrEEntityType GetEntityType() const;
    /// Whether a Root::Base can be built from this handle.
    bool IsBaseType() const;
    /// Whether a Root::BaseWithGraphics can be built from this handle.
    bool IsBaseWithGraphicsType() const;

    /// @name PDF nodes
    /// Both take a write helper. `nodeId` is replaced whatever the status, by the null string if there is no text.
    /// @{
    YkrStatus GetPDFNodeIdFromRead(const Entity& other, const RW::ParamsPrcWriteHelper& helper,
                                   UTF8String& nodeId) const;
    YkrStatus GetPDFNodeIdFromWrite(const Entity& other, const RW::ParamsPrcWriteHelper& helper,
                                    UTF8String& nodeId) const;
    /// @}

    YkrStatus GetBoundingBox(BoundingBox& box) const;
    /// The SDK fills a new structure, which then replaces that of `properties`, also after a failure; a failure that
    /// writes nothing leaves `properties` as it was.
    YkrStatus GetMaterialProperties(Misc::MaterialProperties& properties) const;

    /// The same handle seen as a product occurrence, fetched at once. It follows this entity's handle, and keeps the
    /// last one when the entity is gone.
    Asm::ProductOccurrence ToAsmProductOccurrence() const;
};

} // namespace Ykr
