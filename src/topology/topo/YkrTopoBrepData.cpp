#include <Ykr/Topo/BrepData.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(BrepData)

const ConnexArray& BrepData::GetConnexes() const { return CachedArray<ConnexArray>(d, d->Connexes); }
ConnexArray& BrepData::GetConnexes() { return CachedArray<ConnexArray>(d, d->Connexes); }
void BrepData::SetConnexes(const ConnexArray& connexes) { StoreArray(d, d->Connexes, connexes); }

const BoundingBox& BrepData::GetBoundingBox() const { return CachedRecord<BoundingBox>(d, d->BoundingBox); }
BoundingBox& BrepData::GetBoundingBox() { return CachedRecord<BoundingBox>(d, d->BoundingBox); }
void BrepData::SetBoundingBox(const BoundingBox& box) { StoreRecord(d, d->BoundingBox, box); }

YkrStatus BrepData::GetOrCompute3DCurveFromEdge(const Edge& edge, Crv::Base& curve) {
    return Call(YkrTopoEdgeGetOrCompute3DCurve, GetId(), edge.GetId(), CellOf(curve));
}

YkrStatus BrepData::GetFaceShell(const Face& face, Shell& shell) {
    return FetchOnSuccess(shell, Call(YkrTopoFaceGetShell, GetId(), face.GetId(), CellOf(shell)));
}

YkrStatus BrepData::GetFaceShellAndOrientation(const Face& face, Shell& shell, unsigned char& orientation) {
    return FetchOnSuccess(shell,
                          Call(YkrTopoFaceGetShellAndOrientation, GetId(), face.GetId(), CellOf(shell), &orientation));
}

YkrStatus BrepData::GetLoopFace(const Loop& loop, Face& face) {
    return FetchOnSuccess(face, Call(YkrTopoLoopGetFace, GetId(), loop.GetId(), CellOf(face)));
}

YkrStatus BrepData::GetEdgeSurfaces(const Edge& edge, Surf::BaseArray& surfaces) {
    return ReceiveArray(surfaces, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrTopoEdgeGetSurfaces, GetId(), edge.GetId(), count, handles);
    });
}

YkrStatus BrepData::GetEdges(EdgeArray& edges) {
    return ReceiveArray(edges, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrTopoBrepDataGetEdges, GetId(), count, handles);
    });
}

YkrStatus BrepData::GetFaces(FaceArray& faces) {
    return ReceiveArray(faces, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrTopoBrepDataGetFaces, GetId(), count, handles);
    });
}

YkrStatus BrepData::GetCoEdges(const Edge& edge, EdgeArray& coEdges) {
    return ReceiveArray(coEdges, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrTopoEdgeGetCoEdges, GetId(), edge.GetId(), count, handles);
    });
}

} // namespace Ykr::Topo
