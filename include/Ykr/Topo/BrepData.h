#pragma once

#include <Ykr/BoundingBox.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/Connex.h>

namespace Ykr::Topo {

/// The top of a boundary representation: its connexes and the box around them. Commit() creates it, and is refused once
/// there is a handle.
class YKR_API BrepData final : public AbstractEntity {
    YKR_ENTITY(BrepData)

public:
    const ConnexArray& GetConnexes() const;
    ConnexArray& GetConnexes();
    void SetConnexes(const ConnexArray& connexes);

    const BoundingBox& GetBoundingBox() const;
    BoundingBox& GetBoundingBox();
    void SetBoundingBox(const BoundingBox& box);

    /// @name Queries for one entity
    /// The SDK writes the handle into the output, and so into the slot if that is an array element; the handle is not
    /// registered. The output is fetched on success. The status returned is that of the query, not of the fetch.
    /// @{
    YkrStatus GetOrCompute3DCurveFromEdge(const Edge& edge, Crv::Base& curve);
    YkrStatus GetFaceShell(const Face& face, Shell& shell);
    YkrStatus GetFaceShellAndOrientation(const Face& face, Shell& shell, unsigned char& orientation);
    YkrStatus GetLoopFace(const Loop& loop, Face& face);
    /// @}

    /// @name Queries for a list
    /// The list replaces the elements of the output, whatever the status. The edge may be one of those elements.
    /// @{
    YkrStatus GetEdgeSurfaces(const Edge& edge, Surf::BaseArray& surfaces);
    YkrStatus GetEdges(EdgeArray& edges);
    YkrStatus GetFaces(FaceArray& faces);
    /// The elements are Edge wrappers on the handles of co-edges: build a CoEdge from the GetId() of each.
    YkrStatus GetCoEdges(const Edge& edge, EdgeArray& coEdges);
    /// @}
};

} // namespace Ykr::Topo
