#pragma once

#include <Ykr/Fwd.h>

#include <cstddef>

namespace Ykr {

namespace Detail {
struct WalkAccess;
} // namespace Detail

/// What an application derives from to walk a model, and the state that the connectors of one walk share.
///
/// Build Asm::ModelFileConnector on a model file and call its Traverse() with the visitor: every node of the model
/// calls the visitor's Enter() for its connector, walks its children, and calls Leave(). The connector gives the node's
/// wrapper (GetEntity()) and, for some kinds, more. Override the operations of the kinds of interest; a result of 0
/// lets the walk go on. What a non-zero result does depends on the kind, and is kept as it is, because callers rely on
/// it:
///
/// | Connector                                         | Enter() not 0    | a child's walk not 0  | Traverse() gives |
/// |---------------------------------------------------|------------------|-----------------------|------------------|
/// | model file                                        | ignored          | at once, no Leave()   | 0, or that       |
/// | product occurrence (1)                            | ignored          | at once, no Leave()   | Leave()          |
/// | part definition                                   | at once          | ignored               | Leave()          |
/// | representation item (2)                           | ignored          | at once, no Leave()   | 0 or -33         |
/// | B-rep model, curve, polyhedral B-rep model,       | children skipped | at once, no Leave()   | Leave()          |
/// | polywire, markup view, connex, shell, co-edge     |                  |                       |                  |
/// | set, annotation entity, annotation set,           | children skipped | ignored               | Leave()          |
/// | annotation item, B-rep data, edge                 |                  |                       |                  |
/// | face, loop                                        | children skipped | 0 at once, no Leave() | Leave()          |
/// | annotation reference                              | ignored          | (none)                | 0                |
/// | markup                                            | ignored          | (none)                | Leave()          |
/// | unique or multiple vertex (Leave() never called)  | -                | (none)                | Enter()          |
/// | 3D tessellation                                   | 0 at once        | ignored               | Leave()          |
/// | tessellated face, wire tessellation               | at once          | (none)                | Leave()          |
///
/// "At once" gives that result without calling Leave(). (1) Only the results of the part definition and of the child
/// occurrences count; those of annotations, views, and of prototypes and external data walked on their own, are
/// ignored. (2) Leave() is called and ignored; -33 stands for a type that the walk does not know.
///
/// So Enter() and Leave() are not always paired. A stop asked for below a face never goes above it.
///
/// The visitor remembers what it has walked, in a map that only grows: a part definition shared by several occurrences
/// is walked once unless TraverseOptions::m_bRevisitSharedParts is set, and an edge shared by two faces is walked
/// once; a second walk with the same visitor finds them walked already. An occurrence, a set of items or a set of
/// annotations that the walk reaches again below itself is passed over: it gets no Enter() and gives 0.
///
/// A visitor with children passes each default operation on to them, in the order of AddVisitor(), until one gives a
/// result that is not 0, which it then returns; so several visitors can share one walk. A derived visitor that
/// overrides an operation calls the base operation if its children are to see it too. Children are not owned, and
/// must outlive the walks of their container. A visitor belongs to the thread that runs its walk.
class YKR_API Visitor {
public:
    /// The name "Visitor".
    Visitor();
    explicit Visitor(const char* name);
    Visitor(const Visitor& other) = delete;
    Visitor& operator=(const Visitor& other) = delete;
    /// Tells neither the children nor the container.
    virtual ~Visitor();

    /// Valid while the visitor lives.
    const char* GetName() const;

    /// @name The product occurrence whose part definition or children are being walked
    /// Its handle, or null outside them.
    /// @{
    void SetCurrentPOFather(YkrHandle occurrence);
    void UnsetCurrentPOFather();
    YkrHandle GetCurrentPOFather() const;
    /// @}

    /// @name The map of what has been walked
    /// Keys are handles. A value marks presence, and is never to be read through: it may point to a wrapper that is
    /// gone.
    /// @{
    /// Null for a key that is absent.
    const void* FindInMap(YkrHandle key) const;
    /// Keeps the first value stored for a key.
    void SetInMap(YkrHandle key, const void* value);
    /// @}

    /// A pointer that the application keeps here; the library never reads it.
    void SetActivateView(void* view);
    void* GetActivateView() const;

    /// @name Children
    /// @{
    /// The visitor that this one was added to, or null.
    Visitor* GetContainer() const;
    std::size_t GetChildrenCount() const;
    /// The index is not checked.
    const Visitor* GetChild(std::size_t index) const;
    Visitor* GetChild(std::size_t index);
    /// Refuses, silently, a visitor that has a container already, and this visitor and its containers. A child stays
    /// one for good.
    void AddVisitor(Visitor* child);
    /// @}

    /// @name One Enter() and one Leave() for each connector
    /// By default they pass the call on to the children.
    /// @{
    virtual YkrStatus Enter(Asm::ModelFileConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Asm::ModelFileConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Asm::ProductOccurrenceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Asm::ProductOccurrenceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Asm::PartDefinitionConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Asm::PartDefinitionConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Ri::BrepModelConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Ri::BrepModelConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Ri::CurveConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Ri::CurveConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Ri::PolyBrepModelConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Ri::PolyBrepModelConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Ri::PolyWireConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Ri::PolyWireConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Ri::RepresentationItemConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Ri::RepresentationItemConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Ri::SetConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Ri::SetConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::AnnotationEntityConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::AnnotationEntityConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::AnnotationSetConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::AnnotationSetConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::AnnotationReferenceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::AnnotationReferenceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::AnnotationItemConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::AnnotationItemConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::MarkupConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::MarkupConnector& connector, const TraverseOptions& options);
    /// @name Markup connectors that no walk builds, and whose operations are therefore never called
    /// @{
    virtual YkrStatus Enter(Mkp::MarkupTessConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::MarkupTessConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::MarkupDimensionConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::MarkupDimensionConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::MarkupGDTConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::MarkupGDTConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Mkp::MarkupDatumConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::MarkupDatumConnector& connector, const TraverseOptions& options);
    /// @}
    virtual YkrStatus Enter(Mkp::ViewConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Mkp::ViewConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::BrepDataConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::BrepDataConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::CoEdgeConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::CoEdgeConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::ConnexConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::ConnexConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::EdgeConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::EdgeConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::FaceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::FaceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::LoopConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::LoopConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::MultipleVertexConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::MultipleVertexConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::ShellConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::ShellConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Topo::UniqueVertexConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Topo::UniqueVertexConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Tess::Tess3DConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Tess::Tess3DConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Tess::FaceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Tess::FaceConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Enter(Tess::Tess3DWireConnector& connector, const TraverseOptions& options);
    virtual YkrStatus Leave(Tess::Tess3DWireConnector& connector, const TraverseOptions& options);
    /// @}

private:
    friend struct Detail::WalkAccess;
    struct Private;
    Private* d;
};

} // namespace Ykr
