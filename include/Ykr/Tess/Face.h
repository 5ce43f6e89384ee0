#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Tess {

/// One face of a Tess3D: where its runs lie in that tessellation's index arrays, with its styles and colours.
///
/// Each bit of the used-entities flags stands for one kind of triangle data. The kinds that are present follow one
/// another in increasing bit order, both in the triangulated sizes and, from GetStartTriangulated() on, in the indexes.
///
/// | Normals                   | Triangles | Fans   | Strips | Indexes of one triangle, fan or strip of s vertices |
/// |---------------------------|-----------|--------|--------|-----------------------------------------------------|
/// | for each vertex           | 0x0002    | 0x0004 | 0x0008 | 2s: a normal and a point for each vertex            |
/// | one                       | 0x0020    | 0x0040 | 0x0080 | 1 + s: the normal, then the points                  |
/// | for each vertex, textured | 0x0200    | 0x0400 | 0x0800 | 3s: a normal and two more for each vertex           |
/// | one, textured             | 0x2000    | 0x4000 | 0x8000 | 1 + 2s: the normal, then two for each vertex        |
///
/// The two further indexes of a textured vertex are those of its texture coordinate, then its point.
///
/// Triangles take one size word, their number. Fans and strips take their number and then the vertex count of each;
/// with one normal, only the low 30 bits of these words count, and every vertex count carries the flag 0x40000000.
/// A face without triangulated sizes has no triangles, whatever its flags say.
class YKR_API Face final {
    YKR_VALUE(Face)

public:
    const UnsignedLongArray& GetStyleIndexes() const;
    UnsignedLongArray& GetStyleIndexes();

    /// Where the face's runs begin in Tess3D::GetWireIndexes().
    unsigned int GetStartWire() const;
    void SetStartWire(unsigned int start);

    const UnsignedLongArray& GetSizesWires() const;
    UnsignedLongArray& GetSizesWires();

    unsigned short GetUsedEntitiesFlags() const;
    void SetUsedEntitiesFlags(unsigned short flags);

    /// Where the face's runs begin in Tess3D::GetTriangulatedIndexes().
    unsigned int GetStartTriangulated() const;
    void SetStartTriangulated(unsigned int start);

    const UnsignedLongArray& GetSizesTriangulated() const;
    UnsignedLongArray& GetSizesTriangulated();

    signed char GetIsRGBA() const;
    void SetIsRGBA(signed char isRGBA);

    /// The vertex colours: four bytes each if GetIsRGBA(), or else three.
    const ByteArray& GetRGBAVertices() const;
    ByteArray& GetRGBAVertices();

    unsigned short GetBehaviour() const;
    void SetBehaviour(unsigned short behaviour);

    unsigned int GetTextureCoordIndexesSize() const;
    void SetTextureCoordIndexesSize(unsigned int size);
};

} // namespace Ykr::Tess
