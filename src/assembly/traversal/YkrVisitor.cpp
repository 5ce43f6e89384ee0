#include <Ykr/Visitor.h>

#include "assembly/traversal/Walk.h"
#include "runtime/Allocator.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Ykr {

/// The map is searched by handle only, so it need not be ordered; a hash keeps the cost of each node flat.
struct Visitor::Private : Detail::Allocated {
    explicit Private(const char* text) : name(text ? text : "") {}

    std::string name;
    YkrHandle currentFather = nullptr;
    void* activeView = nullptr;
    std::unordered_map<YkrHandle, const void*> visited;
    std::vector<Visitor*> children;
    Visitor* container = nullptr;
    std::unordered_set<YkrHandle> path;
};

namespace {

/// Asks each child in turn, until one gives a status that is not 0.
template <class Call> YkrStatus EachChild(Visitor& visitor, Call call) {
    for (std::size_t index = 0; index < visitor.GetChildrenCount(); ++index) {
        if (const YkrStatus status = call(*visitor.GetChild(index)))
            return status;
    }
    return YkrStatusSuccess;
}

} // namespace

Visitor::Visitor() : Visitor("Visitor") {}
Visitor::Visitor(const char* name) : d(new Private(name)) {}
Visitor::~Visitor() { delete d; }

const char* Visitor::GetName() const { return d->name.c_str(); }

void Visitor::SetCurrentPOFather(YkrHandle occurrence) { d->currentFather = occurrence; }
void Visitor::UnsetCurrentPOFather() { d->currentFather = nullptr; }
YkrHandle Visitor::GetCurrentPOFather() const { return d->currentFather; }

const void* Visitor::FindInMap(YkrHandle key) const {
    const auto found = d->visited.find(key);
    return found == d->visited.end() ? nullptr : found->second;
}
void Visitor::SetInMap(YkrHandle key, const void* value) { d->visited.emplace(key, value); }

void Visitor::SetActivateView(void* view) { d->activeView = view; }
void* Visitor::GetActivateView() const { return d->activeView; }

Visitor* Visitor::GetContainer() const { return d->container; }
std::size_t Visitor::GetChildrenCount() const { return d->children.size(); }
const Visitor* Visitor::GetChild(std::size_t index) const { return d->children[index]; }
Visitor* Visitor::GetChild(std::size_t index) { return d->children[index]; }

void Visitor::AddVisitor(Visitor* child) {
    if (!child || child->d->container)
        return;
    for (const Visitor* ancestor = this; ancestor; ancestor = ancestor->d->container) {
        if (ancestor == child)
            return;
    }
    d->children.push_back(child);
    child->d->container = this;
}

/// The base class's Enter() and Leave() for a connector, which ask the children in turn.
#define YKR_ASK_CHILDREN(Connector) \
    YkrStatus Visitor::Enter(Connector& connector, const TraverseOptions& options) { \
        return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); }); \
    } \
    YkrStatus Visitor::Leave(Connector& connector, const TraverseOptions& options) { \
        return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); }); \
    }

YKR_ASK_CHILDREN(Asm::ModelFileConnector)
YKR_ASK_CHILDREN(Asm::ProductOccurrenceConnector)
YKR_ASK_CHILDREN(Asm::PartDefinitionConnector)
YKR_ASK_CHILDREN(Ri::BrepModelConnector)
YKR_ASK_CHILDREN(Ri::CurveConnector)
YKR_ASK_CHILDREN(Ri::PolyBrepModelConnector)
YKR_ASK_CHILDREN(Ri::PolyWireConnector)
YKR_ASK_CHILDREN(Ri::RepresentationItemConnector)
YKR_ASK_CHILDREN(Ri::SetConnector)
YKR_ASK_CHILDREN(Mkp::AnnotationEntityConnector)
YKR_ASK_CHILDREN(Mkp::AnnotationSetConnector)
YKR_ASK_CHILDREN(Mkp::AnnotationReferenceConnector)
YKR_ASK_CHILDREN(Mkp::AnnotationItemConnector)
YKR_ASK_CHILDREN(Mkp::MarkupConnector)
YKR_ASK_CHILDREN(Mkp::MarkupTessConnector)
YKR_ASK_CHILDREN(Mkp::MarkupDimensionConnector)
YKR_ASK_CHILDREN(Mkp::MarkupGDTConnector)
YKR_ASK_CHILDREN(Mkp::MarkupDatumConnector)
YKR_ASK_CHILDREN(Mkp::ViewConnector)
YKR_ASK_CHILDREN(Topo::BrepDataConnector)
YKR_ASK_CHILDREN(Topo::CoEdgeConnector)
YKR_ASK_CHILDREN(Topo::ConnexConnector)
YKR_ASK_CHILDREN(Topo::EdgeConnector)
YKR_ASK_CHILDREN(Topo::FaceConnector)
YKR_ASK_CHILDREN(Topo::LoopConnector)
YKR_ASK_CHILDREN(Topo::MultipleVertexConnector)
YKR_ASK_CHILDREN(Topo::ShellConnector)
YKR_ASK_CHILDREN(Topo::UniqueVertexConnector)
YKR_ASK_CHILDREN(Tess::Tess3DConnector)
YKR_ASK_CHILDREN(Tess::FaceConnector)
YKR_ASK_CHILDREN(Tess::Tess3DWireConnector)

#undef YKR_ASK_CHILDREN

namespace Detail {

bool WalkAccess::OnPath(const Visitor& visitor, YkrHandle handle) { return visitor.d->path.count(handle) != 0; }

bool WalkAccess::Push(Visitor& visitor, YkrHandle handle) { return !handle || visitor.d->path.insert(handle).second; }

void WalkAccess::Pop(Visitor& visitor, YkrHandle handle) noexcept { visitor.d->path.erase(handle); }

} // namespace Detail

} // namespace Ykr
