#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Tess/Face.h>

#include <vector>

namespace Ykr::Tess {

/// One face of a 3D tessellation, with the decoders of its indexes; Tess3DConnector describes them. A one-normal fan
/// or strip that lacks its flag 0x40000000 is read here, as triangles, with a normal for each vertex, whatever its
/// kind.
class YKR_API FaceConnector final : public Connector<Face> {
public:
    /// `tessellation` holds the index stream of the face, and must outlive the connector.
    FaceConnector(const Face& face, unsigned int index, const Tess3DConnector& tessellation) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;

    const Tess3DConnector& GetTessDataConnector() const;
    unsigned int GetFaceIndex() const;
    /// The number of faces of the tessellation, or 0 if it is not valid.
    unsigned int GetFaceNumber() const;

    YkrStatus Indices(std::vector<unsigned int>& triangles, std::vector<unsigned int>& fans,
                      std::vector<unsigned int>& strips, std::vector<unsigned int>& oneNormalTriangles,
                      std::vector<unsigned int>& oneNormalFans, std::vector<unsigned int>& oneNormalStrips,
                      std::vector<unsigned int>& texturedTriangles, std::vector<unsigned int>& texturedFans,
                      std::vector<unsigned int>& texturedStrips, std::vector<unsigned int>& oneNormalTexturedTriangles,
                      std::vector<unsigned int>& oneNormalTexturedFans,
                      std::vector<unsigned int>& oneNormalTexturedStrips) const;
    YkrStatus IndicesAsTriangle(std::vector<unsigned int>& triangles,
                                std::vector<unsigned int>& texturedTriangles) const;

private:
    const Tess3DConnector* tessellation;
    unsigned int index;
};

} // namespace Ykr::Tess
