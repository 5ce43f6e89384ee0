#include <Ykr/PDF/Node.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(Node)

const Entity& Node::GetEntity() const { return CachedEntity<Entity>(d, d->Entity); }
void Node::SetEntity(const Entity& entity) { StoreHandle(d, d->Entity, entity); }

int Node::GetProductOccurrenceFatherIndex() const { return d->ProductOccurrenceFatherIndex; }
void Node::SetProductOccurrenceFatherIndex(int index) { d->ProductOccurrenceFatherIndex = index; }

YkrPDFEModelFileNodeType Node::GetNodeType() const { return d->NodeType; }
void Node::SetNodeType(YkrPDFEModelFileNodeType type) { d->NodeType = type; }

UTF8String Node::GetNodeUid() const { return d->NodeUid; }
void Node::SetNodeUid(const UTF8String& uid) { StoreText(d, d->NodeUid, uid); }

UTF8String Node::GetName() const { return d->Name; }
void Node::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

UTF8String Node::GetOriginalFilePath() const { return d->OriginalFilePath; }
void Node::SetOriginalFilePath(const UTF8String& path) { StoreText(d, d->OriginalFilePath, path); }

UTF8String Node::GetFilePath() const { return d->FilePath; }
void Node::SetFilePath(const UTF8String& path) { StoreText(d, d->FilePath, path); }

const NodeAttributeArray& Node::GetAttributes() const { return CachedArray<NodeAttributeArray>(d, d->Attributes); }
NodeAttributeArray& Node::GetAttributes() { return CachedArray<NodeAttributeArray>(d, d->Attributes); }
void Node::SetAttributes(const NodeAttributeArray& attributes) { StoreArray(d, d->Attributes, attributes); }

} // namespace Ykr::PDF
