#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Tess/Face.h>

namespace Ykr::Tess {

/// The triangles and wire lines of a solid or surface model, face by face. Commit() creates it; its points are read
/// and written through a Tess::Base on the same handle. Arrays without a setter are filled through their getters.
class YKR_API Tess3D final : public AbstractEntity {
    YKR_ENTITY(Tess3D)

public:
    unsigned int GetHasFaces() const;
    void SetHasFaces(unsigned int hasFaces);

    const DoubleArray& GetNormals() const;
    DoubleArray& GetNormals();

    const UnsignedLongArray& GetWireIndexes() const;
    UnsignedLongArray& GetWireIndexes();

    /// Tess::Face describes their layout.
    const UnsignedLongArray& GetTriangulatedIndexes() const;
    UnsignedLongArray& GetTriangulatedIndexes();

    const FaceArray& GetFaceTessData() const;
    FaceArray& GetFaceTessData();
    void SetFaceTessData(const FaceArray& faces);

    const DoubleArray& GetTextureCoords() const;
    DoubleArray& GetTextureCoords();

    signed char GetMustRecalculateNormals() const;
    void SetMustRecalculateNormals(signed char mustRecalculate);

    unsigned char GetNormalsRecalculationFlags() const;
    void SetNormalsRecalculationFlags(unsigned char flags);

    double GetCreaseAngle() const;
    void SetCreaseAngle(double angle);
};

} // namespace Ykr::Tess
