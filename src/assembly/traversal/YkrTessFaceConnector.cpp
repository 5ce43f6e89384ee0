#include <Ykr/Tess/FaceConnector.h>
#include <Ykr/Tess/Tess3DConnector.h>

#include "assembly/traversal/IndexDecoder.h"
#include "assembly/traversal/Walk.h"

namespace Ykr::Tess {

FaceConnector::FaceConnector(const Face& face, unsigned int index, const Tess3DConnector& tessellation) noexcept
    : Connector(face), tessellation(&tessellation), index(index) {}

YkrStatus FaceConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (const YkrStatus status = visitor->Enter(*this, options))
        return status;
    return visitor->Leave(*this, options);
}

const Tess3DConnector& FaceConnector::GetTessDataConnector() const { return *tessellation; }
unsigned int FaceConnector::GetFaceIndex() const { return index; }
unsigned int FaceConnector::GetFaceNumber() const { return tessellation->GetEntity() ? tessellation->FacesSize() : 0; }

YkrStatus FaceConnector::Indices(std::vector<unsigned int>& triangles, std::vector<unsigned int>& fans,
                                 std::vector<unsigned int>& strips, std::vector<unsigned int>& oneNormalTriangles,
                                 std::vector<unsigned int>& oneNormalFans, std::vector<unsigned int>& oneNormalStrips,
                                 std::vector<unsigned int>& texturedTriangles, std::vector<unsigned int>& texturedFans,
                                 std::vector<unsigned int>& texturedStrips,
                                 std::vector<unsigned int>& oneNormalTexturedTriangles,
                                 std::vector<unsigned int>& oneNormalTexturedFans,
                                 std::vector<unsigned int>& oneNormalTexturedStrips) const {
    return Detail::DecodeByKind(GetEntity(), tessellation->GetEntity().GetTriangulatedIndexes(),
                                {&triangles, &fans, &strips, &oneNormalTriangles, &oneNormalFans, &oneNormalStrips,
                                 &texturedTriangles, &texturedFans, &texturedStrips, &oneNormalTexturedTriangles,
                                 &oneNormalTexturedFans, &oneNormalTexturedStrips});
}

YkrStatus FaceConnector::IndicesAsTriangle(std::vector<unsigned int>& triangles,
                                           std::vector<unsigned int>& texturedTriangles) const {
    return Detail::DecodeAsTriangles(GetEntity(), tessellation->GetEntity().GetTriangulatedIndexes(),
                                     Detail::Unflagged::NormalPerVertex, triangles, texturedTriangles);
}

} // namespace Ykr::Tess
