#include <Ykr/Tess/FaceConnector.h>
#include <Ykr/Tess/Tess3DConnector.h>

#include "assembly/traversal/IndexDecoder.h"
#include "assembly/traversal/Walk.h"
#include "runtime/Accessors.h"

namespace Ykr::Tess {

namespace {

/// The address and the number of the doubles of an array, in place.
YkrStatus DoublesInPlace(const DoubleArray& array, double*& coordinates, unsigned int& count) {
    coordinates = ElementsOf(array);
    count = array.size();
    return YkrStatusSuccess;
}

} // namespace

Tess3DConnector::Tess3DConnector(const Tess3D& tessellation) : Connector(tessellation), base(tessellation.GetId()) {}

YkrStatus Tess3DConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) != YkrStatusSuccess)
        return YkrStatusSuccess;
    const FaceArray& faces = GetEntity().GetFaceTessData();
    for (unsigned int index = 0; index < faces.size(); ++index) {
        FaceConnector face(faces[index], index, *this);
        face.Traverse(visitor, options);
    }
    return visitor->Leave(*this, options);
}

YkrStatus Tess3DConnector::Points(double*& coordinates, unsigned int& count) const {
    return DoublesInPlace(base.GetCoords(), coordinates, count);
}
YkrStatus Tess3DConnector::Normals(double*& coordinates, unsigned int& count) const {
    return DoublesInPlace(GetEntity().GetNormals(), coordinates, count);
}
YkrStatus Tess3DConnector::UV(double*& coordinates, unsigned int& count) const {
    return DoublesInPlace(GetEntity().GetTextureCoords(), coordinates, count);
}

unsigned int Tess3DConnector::FacesSize() const { return GetEntity().GetFaceTessData().size(); }

YkrStatus Tess3DConnector::IndicesPerFace(
    const unsigned int& face, std::vector<unsigned int>& triangles, std::vector<unsigned int>& fans,
    std::vector<unsigned int>& strips, std::vector<unsigned int>& oneNormalTriangles,
    std::vector<unsigned int>& oneNormalFans, std::vector<unsigned int>& oneNormalStrips,
    std::vector<unsigned int>& texturedTriangles, std::vector<unsigned int>& texturedFans,
    std::vector<unsigned int>& texturedStrips, std::vector<unsigned int>& oneNormalTexturedTriangles,
    std::vector<unsigned int>& oneNormalTexturedFans, std::vector<unsigned int>& oneNormalTexturedStrips) const {
    return Detail::DecodeByKind(GetEntity().GetFaceTessData().at(face), GetEntity().GetTriangulatedIndexes(),
                                {&triangles, &fans, &strips, &oneNormalTriangles, &oneNormalFans, &oneNormalStrips,
                                 &texturedTriangles, &texturedFans, &texturedStrips, &oneNormalTexturedTriangles,
                                 &oneNormalTexturedFans, &oneNormalTexturedStrips});
}

YkrStatus Tess3DConnector::Indices(std::vector<unsigned int>& triangles, std::vector<unsigned int>& fans,
                                   std::vector<unsigned int>& strips, std::vector<unsigned int>& oneNormalTriangles,
                                   std::vector<unsigned int>& oneNormalFans, std::vector<unsigned int>& oneNormalStrips,
                                   std::vector<unsigned int>& texturedTriangles,
                                   std::vector<unsigned int>& texturedFans, std::vector<unsigned int>& texturedStrips,
                                   std::vector<unsigned int>& oneNormalTexturedTriangles,
                                   std::vector<unsigned int>& oneNormalTexturedFans,
                                   std::vector<unsigned int>& oneNormalTexturedStrips) const {
    return Detail::DecodeByKind(GetEntity().GetFaceTessData(), GetEntity().GetTriangulatedIndexes(),
                                {&triangles, &fans, &strips, &oneNormalTriangles, &oneNormalFans, &oneNormalStrips,
                                 &texturedTriangles, &texturedFans, &texturedStrips, &oneNormalTexturedTriangles,
                                 &oneNormalTexturedFans, &oneNormalTexturedStrips});
}

YkrStatus Tess3DConnector::IndicesPerFaceAsTriangle(const unsigned int& face, std::vector<unsigned int>& triangles,
                                                    std::vector<unsigned int>& texturedTriangles) const {
    return Detail::DecodeAsTriangles(GetEntity().GetFaceTessData().at(face), GetEntity().GetTriangulatedIndexes(),
                                     Detail::Unflagged::NormalPerVertexInStrips, triangles, texturedTriangles);
}

YkrStatus Tess3DConnector::IndicesAsTriangle(std::vector<unsigned int>& triangles,
                                             std::vector<unsigned int>& texturedTriangles) const {
    return Detail::DecodeAsTriangles(GetEntity().GetFaceTessData(), GetEntity().GetTriangulatedIndexes(),
                                     Detail::Unflagged::NormalPerVertexInStrips, triangles, texturedTriangles);
}

} // namespace Ykr::Tess
