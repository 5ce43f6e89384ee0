#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Tess/Base.h>
#include <Ykr/Tess/Tess3D.h>

#include <vector>

namespace Ykr::Tess {

/// A 3D tessellation, and each of its faces through a Tess::FaceConnector; with the decoders of its index stream.
///
/// Tess::Face gives the layout of a face's indexes. The decoders append to vectors of the caller's, after what these
/// hold already, and read only indexes, never coordinates:
///
/// - By kind (IndicesPerFace(), Indices()): twelve vectors, one for each kind in the order of the flags, from triangles
///   (0x0002) to one-normal textured strips (0x8000). Each receives the indexes of its kind as they are stored; the
///   vertex counts of fans and strips are to be read from the face's sizes.
/// - As triangles (IndicesPerFaceAsTriangle(), IndicesAsTriangle()): the untextured kinds append three (normal, point)
///   pairs for each triangle to the first vector, the textured ones three (normal, texture, point) triples to the
///   second. A one-normal kind repeats its normal in every vertex. A fan of vertices V0 ... gives (V0, Vi, Vi+1), and
///   triangle k of a strip is (Vk+1, Vk+2, Vk) for an even k and (Vk+1, Vk, Vk+2) for an odd one. A fan or strip of
///   fewer than three vertices gives none.
///
/// They give -1 where a one-normal fan or strip lacks its flag 0x40000000 (as triangles, this holds for the one-normal
/// strips without texture, 0x0080, alone, which are read with a normal for each vertex), and where the sizes or the
/// index stream end before the face does. What was appended before stays. Where memory runs out (std::bad_alloc),
/// every vector has the size and the values that it had before the call, also for the decoders of every face; only its
/// capacity may have grown. The index values themselves are not checked.
class YKR_API Tess3DConnector final : public Connector<Tess3D> {
public:
    /// Fetches the points of the tessellation, which the connector holds until it is destroyed.
    explicit Tess3DConnector(const Tess3D& tessellation);

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;

    /// @name The arrays in place
    /// The address of the first double (null for none) and the number of doubles. They live as long as the connector
    /// and its tessellation. Each gives 0.
    /// @{
    YkrStatus Points(double*& coordinates, unsigned int& count) const;
    YkrStatus Normals(double*& coordinates, unsigned int& count) const;
    YkrStatus UV(double*& coordinates, unsigned int& count) const;
    /// @}

    unsigned int FacesSize() const;

    /// @name Decoders
    /// @throws std::out_of_range for a face index from FacesSize() on.
    /// @{
    YkrStatus IndicesPerFace(const unsigned int& face, std::vector<unsigned int>& triangles,
                             std::vector<unsigned int>& fans, std::vector<unsigned int>& strips,
                             std::vector<unsigned int>& oneNormalTriangles, std::vector<unsigned int>& oneNormalFans,
                             std::vector<unsigned int>& oneNormalStrips, std::vector<unsigned int>& texturedTriangles,
                             std::vector<unsigned int>& texturedFans, std::vector<unsigned int>& texturedStrips,
                             std::vector<unsigned int>& oneNormalTexturedTriangles,
                             std::vector<unsigned int>& oneNormalTexturedFans,
                             std::vector<unsigned int>& oneNormalTexturedStrips) const;
    YkrStatus IndicesPerFaceAsTriangle(const unsigned int& face, std::vector<unsigned int>& triangles,
                                       std::vector<unsigned int>& texturedTriangles) const;
    /// @}

    /// @name Decoders of every face in turn
    /// They stop at the first face that does not give 0.
    /// @{
    YkrStatus Indices(std::vector<unsigned int>& triangles, std::vector<unsigned int>& fans,
                      std::vector<unsigned int>& strips, std::vector<unsigned int>& oneNormalTriangles,
                      std::vector<unsigned int>& oneNormalFans, std::vector<unsigned int>& oneNormalStrips,
                      std::vector<unsigned int>& texturedTriangles, std::vector<unsigned int>& texturedFans,
                      std::vector<unsigned int>& texturedStrips, std::vector<unsigned int>& oneNormalTexturedTriangles,
                      std::vector<unsigned int>& oneNormalTexturedFans,
                      std::vector<unsigned int>& oneNormalTexturedStrips) const;
    YkrStatus IndicesAsTriangle(std::vector<unsigned int>& triangles,
                                std::vector<unsigned int>& texturedTriangles) const;
    /// @}

private:
    Base base;
};

} // namespace Ykr::Tess
