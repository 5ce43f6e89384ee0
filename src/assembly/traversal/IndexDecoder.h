#pragma once

// The one decoder of the index stream of a tessellated face, which Tess::Face describes.

#include <Ykr/Tess/Face.h>

#include <array>
#include <vector>

namespace Ykr::Detail {

using IndexList = std::vector<unsigned int>;

/// The status of a tessellation that cannot be decoded: its sizes or its stream end too soon or are missing, or its
/// face records are.
inline constexpr YkrStatus kUndecodable = -1;

/// One output for each kind, in the order of their flags.
using IndexListsByKind = std::array<IndexList*, 12>;

/// What an expansion into triangles does with a one-normal fan or strip whose size word lacks the flag 0x40000000.
enum class Unflagged : std::uint8_t {
    NormalPerVertex,         ///< Read it as a fan or strip with a normal for each vertex.
    NormalPerVertexInStrips, ///< The same for the one-normal strips without texture; any other kind gives -1.
};

/// @name Decoders
/// Each appends to the lists after what they hold. A face or tessellation that cannot be decoded gives kUndecodable,
/// and what was appended before stays; where an exception ends a call, every list is as it was before it.
/// @{

YkrStatus DecodeByKind(const Tess::Face& face, const UnsignedLongArray& stream, const IndexListsByKind& outputs);
/// Every face in turn, up to the first that cannot be decoded.
YkrStatus DecodeByKind(const Tess::FaceArray& faces, const UnsignedLongArray& stream, const IndexListsByKind& outputs);

/// `triangles` receives the untextured kinds, `textured` the others.
YkrStatus DecodeAsTriangles(const Tess::Face& face, const UnsignedLongArray& stream, Unflagged unflagged,
                            IndexList& triangles, IndexList& textured);
/// Every face in turn, up to the first that cannot be decoded; the lists grow once.
YkrStatus DecodeAsTriangles(const Tess::FaceArray& faces, const UnsignedLongArray& stream, Unflagged unflagged,
                            IndexList& triangles, IndexList& textured);

/// @}

} // namespace Ykr::Detail
