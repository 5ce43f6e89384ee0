#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>
#include <Ykr/PDF/NodeAttribute.h>
#include <Ykr/Sdk/PDF3D.h>

namespace Ykr::PDF {

/// A node of the scene of a model file as written to PRC: an entity with its names, paths and attributes.
class YKR_API Node final {
    YKR_VALUE(Node)

public:
    const Entity& GetEntity() const;
    void SetEntity(const Entity& entity);

    int GetProductOccurrenceFatherIndex() const;
    void SetProductOccurrenceFatherIndex(int index);

    YkrPDFEModelFileNodeType GetNodeType() const;
    void SetNodeType(YkrPDFEModelFileNodeType type);

    UTF8String GetNodeUid() const;
    void SetNodeUid(const UTF8String& uid);

    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    UTF8String GetOriginalFilePath() const;
    void SetOriginalFilePath(const UTF8String& path);

    UTF8String GetFilePath() const;
    void SetFilePath(const UTF8String& path);

    const NodeAttributeArray& GetAttributes() const;
    NodeAttributeArray& GetAttributes();
    /// Copies the attributes.
    void SetAttributes(const NodeAttributeArray& attributes);
};

} // namespace Ykr::PDF
