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

YkrStatus DecodeByKind(const Tess::Face& face, const UnsignedLongArray& stream, const IndexListsByKind& outputs);

/// `triangles` receives the untextured kinds, `textured` the others.
YkrStatus DecodeAsTriangles(const Tess::Face& face, const UnsignedLongArray& stream, Unflagged unflagged,
                            IndexList& triangles, IndexList& textured);

/// Adds to each count the number of indexes that DecodeAsTriangles() appends to the matching list. False where the
/// face cannot be decoded, with the counts up to there added.
bool CountAsTriangles(const Tess::Face& face, const UnsignedLongArray& stream, Unflagged unflagged,
                      std::array<std::uint64_t, 2>& counts);

} // namespace Ykr::Detail
