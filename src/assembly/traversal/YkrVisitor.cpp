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

YkrStatus Visitor::Enter(Asm::ModelFileConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Asm::ModelFileConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Asm::ProductOccurrenceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Asm::ProductOccurrenceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Asm::PartDefinitionConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Asm::PartDefinitionConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Ri::BrepModelConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Ri::BrepModelConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Ri::CurveConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Ri::CurveConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Ri::PolyBrepModelConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Ri::PolyBrepModelConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Ri::PolyWireConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Ri::PolyWireConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Ri::RepresentationItemConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Ri::RepresentationItemConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Ri::SetConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Ri::SetConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::AnnotationEntityConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::AnnotationEntityConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::AnnotationSetConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::AnnotationSetConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::AnnotationReferenceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::AnnotationReferenceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::AnnotationItemConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::AnnotationItemConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::MarkupConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::MarkupConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::MarkupTessConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::MarkupTessConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::MarkupDimensionConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::MarkupDimensionConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::MarkupGDTConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::MarkupGDTConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::MarkupDatumConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::MarkupDatumConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Mkp::ViewConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Mkp::ViewConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::BrepDataConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::BrepDataConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::CoEdgeConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::CoEdgeConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::ConnexConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::ConnexConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::EdgeConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::EdgeConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::FaceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::FaceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::LoopConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::LoopConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::MultipleVertexConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::MultipleVertexConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::ShellConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::ShellConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Topo::UniqueVertexConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Topo::UniqueVertexConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Tess::Tess3DConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Tess::Tess3DConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Tess::FaceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Tess::FaceConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}
YkrStatus Visitor::Enter(Tess::Tess3DWireConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Enter(connector, options); });
}
YkrStatus Visitor::Leave(Tess::Tess3DWireConnector& connector, const TraverseOptions& options) {
    return EachChild(*this, [&](Visitor& child) { return child.Leave(connector, options); });
}

namespace Detail {

bool WalkAccess::OnPath(const Visitor& visitor, YkrHandle handle) { return visitor.d->path.count(handle) != 0; }

bool WalkAccess::Push(Visitor& visitor, YkrHandle handle) { return !handle || visitor.d->path.insert(handle).second; }

void WalkAccess::Pop(Visitor& visitor, YkrHandle handle) noexcept { visitor.d->path.erase(handle); }

} // namespace Detail

} // namespace Ykr
