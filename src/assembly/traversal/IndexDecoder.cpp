#include "assembly/traversal/IndexDecoder.h"

#include "runtime/Accessors.h"
#include "runtime/Appends.h"

namespace Ykr::Detail {
namespace {

enum class Shape : std::uint8_t { Triangles, Fans, Strips };

/// A kind of primitive, as the used-entities flags of a face name it.
struct Kind {
    std::uint16_t flag;
    Shape shape;
    bool oneNormal; ///< One normal for each triangle, fan or strip, written before its vertices.
    bool textured;  ///< Each vertex has a texture-coordinate index too.
};

/// In the order in which the sizes and the indexes of the kinds follow one another.
constexpr Kind kKinds[] = {
    {0x0002, Shape::Triangles, false, false}, {0x0004, Shape::Fans, false, false},
    {0x0008, Shape::Strips, false, false},    {0x0020, Shape::Triangles, true, false},
    {0x0040, Shape::Fans, true, false},       {0x0080, Shape::Strips, true, false},
    {0x0200, Shape::Triangles, false, true},  {0x0400, Shape::Fans, false, true},
    {0x0800, Shape::Strips, false, true},     {0x2000, Shape::Triangles, true, true},
    {0x4000, Shape::Fans, true, true},        {0x8000, Shape::Strips, true, true},
};
static_assert(std::size(kKinds) == std::tuple_size_v<IndexListsByKind>);

constexpr std::uint32_t kOneNormalFlag = 0x40000000;
constexpr std::uint32_t kCountMask = 0x3fffffff;

/// How the indexes of one triangle, fan or strip lie in the stream.
struct PrimitiveLayout {
    bool sharedNormal;
    std::uint32_t vertexWidth; ///< The indexes of a vertex, the normal's included.

    std::uint64_t EntriesFor(std::uint64_t vertices) const {
        return sharedNormal ? 1 + vertices * (vertexWidth - 1) : vertices * vertexWidth;
    }
};

PrimitiveLayout PrimitiveLayoutOf(const Kind& kind, bool sharedNormal) {
    return {sharedNormal, kind.textured ? 3U : 2U};
}

/// Reads the sizes and the stream of one face, and never past their ends.
class FaceReader {
public:
    FaceReader(const Tess::Face& face, const UnsignedLongArray& stream)
        : sizes(ElementsOf(face.GetSizesTriangulated())), sizeCount(face.GetSizesTriangulated().size()),
          sizesMissing(LacksElements(face.GetSizesTriangulated())), entries(ElementsOf(stream)),
          entryCount(stream.size()), cursor(face.GetStartTriangulated()) {}

    bool HasSizes() const { return sizeCount != 0; }
    /// A face that counts sizes without giving them cannot be decoded, while one without sizes is empty.
    bool SizesMissing() const { return sizesMissing; }

    bool NextSize(std::uint32_t& size) {
        if (nextSize == sizeCount)
            return false;
        size = sizes[nextSize++];
        return true;
    }

    /// The number of triangles, fans or strips of a kind.
    bool NextCount(const Kind& kind, std::uint32_t& count) {
        if (!NextSize(count))
            return false;
        if (kind.oneNormal && kind.shape != Shape::Triangles)
            count &= kCountMask;
        return true;
    }

    /// Whether the stream holds `count` more entries.
    bool Holds(std::uint64_t count) const { return cursor <= entryCount && count <= entryCount - cursor; }

    /// The next `count` entries; false if the stream holds fewer.
    bool Take(std::uint64_t count, const unsigned int*& taken) {
        if (!Holds(count))
            return false;
        taken = count != 0 ? entries + cursor : nullptr;
        cursor += count;
        return true;
    }

private:
    const unsigned int* sizes;
    std::uint32_t sizeCount;
    std::uint32_t nextSize = 0;
    bool sizesMissing;
    const unsigned int* entries;
    std::uint64_t entryCount;
    std::uint64_t cursor;
};

void Append(IndexList& list, const unsigned int* entries, std::uint64_t count) {
    list.insert(list.end(), entries, entries + count);
}

/// The caller's lists of triangles: the untextured kinds', then the textured ones'.
using TriangleLists = CallersContainers<IndexList, 2>;

/// Where the expansion puts its triangles: at the end of the caller's two lists, or, without them, into two counts
/// alone.
class Triangles {
public:
    explicit Triangles(TriangleLists* callers) : callers(callers) {}

    /// Picks the list of a kind, before its entries.
    void Begin(const Kind& kind) {
        if (callers)
            lists[kind.textured] = &callers->ToAppendTo(kind.textured);
    }

    /// Entries that are already triangles as they stand.
    void Copy(const Kind& kind, const unsigned int* entries, std::uint64_t count) {
        counts[kind.textured] += count;
        if (IndexList* list = lists[kind.textured])
            Append(*list, entries, count);
    }

    /// The triangle of three vertices of one triangle, fan or strip, each with its normal first.
    void Add(const Kind& kind, const unsigned int* entries, PrimitiveLayout layout, std::uint64_t first,
             std::uint64_t second, std::uint64_t third) {
        counts[kind.textured] += 3 * layout.vertexWidth;
        if (IndexList* list = lists[kind.textured]) {
            AddVertex(*list, entries, layout, first);
            AddVertex(*list, entries, layout, second);
            AddVertex(*list, entries, layout, third);
        }
    }

    std::uint64_t Count(bool textured) const { return counts[textured]; }

private:
    static void AddVertex(IndexList& list, const unsigned int* entries, PrimitiveLayout layout, std::uint64_t vertex) {
        if (layout.sharedNormal) {
            list.push_back(entries[0]);
            Append(list, entries + 1 + vertex * (layout.vertexWidth - 1), layout.vertexWidth - 1);
        } else {
            Append(list, entries + vertex * layout.vertexWidth, layout.vertexWidth);
        }
    }

    TriangleLists* callers;
    std::array<IndexList*, 2> lists{}; ///< Each from its kind's Begin() on.
    std::array<std::uint64_t, 2> counts{};
};

void AddFan(Triangles& output, const Kind& kind, const unsigned int* entries, PrimitiveLayout layout,
            std::uint64_t vertices) {
    for (std::uint64_t index = 1; index + 1 < vertices; ++index)
        output.Add(kind, entries, layout, 0, index, index + 1);
}

/// Every second triangle is turned, so that all keep one orientation.
void AddStrip(Triangles& output, const Kind& kind, const unsigned int* entries, PrimitiveLayout layout,
              std::uint64_t vertices) {
    for (std::uint64_t index = 0; index + 2 < vertices; ++index) {
        if (index % 2 == 0)
            output.Add(kind, entries, layout, index + 1, index + 2, index);
        else
            output.Add(kind, entries, layout, index + 1, index, index + 2);
    }
}

/// The number of entries of one kind, read from the sizes; false where they end or refuse.
bool CountEntries(FaceReader& reader, const Kind& kind, std::uint64_t& entries) {
    const PrimitiveLayout layout = PrimitiveLayoutOf(kind, kind.oneNormal);
    std::uint32_t count = 0;
    if (!reader.NextCount(kind, count))
        return false;
    if (kind.shape == Shape::Triangles) {
        entries = count * layout.EntriesFor(3);
        return true;
    }
    entries = 0;
    for (std::uint32_t element = 0; element < count; ++element) {
        std::uint32_t size = 0;
        if (!reader.NextSize(size) || (kind.oneNormal && (size & kOneNormalFlag) == 0))
            return false;
        entries += layout.EntriesFor(kind.oneNormal ? size & kCountMask : size);
        // Sizes that claim more than the stream holds end here, before the sum can overflow.
        if (!reader.Holds(entries))
            return false;
    }
    return true;
}

bool ExpandTriangles(FaceReader& reader, const Kind& kind, Triangles& output) {
    std::uint32_t count = 0;
    const PrimitiveLayout layout = PrimitiveLayoutOf(kind, kind.oneNormal);
    if (!reader.NextCount(kind, count))
        return false;
    const unsigned int* entries = nullptr;
    if (!reader.Take(count * layout.EntriesFor(3), entries))
        return false;
    if (!layout.sharedNormal) {
        output.Copy(kind, entries, count * layout.EntriesFor(3));
        return true;
    }
    for (std::uint32_t triangle = 0; triangle < count; ++triangle, entries += layout.EntriesFor(3))
        output.Add(kind, entries, layout, 0, 1, 2);
    return true;
}

bool ExpandFansOrStrips(FaceReader& reader, const Kind& kind, Unflagged unflagged, Triangles& output) {
    std::uint32_t count = 0;
    if (!reader.NextCount(kind, count))
        return false;
    for (std::uint32_t element = 0; element < count; ++element) {
        std::uint32_t size = 0;
        if (!reader.NextSize(size))
            return false;
        const bool sharedNormal = kind.oneNormal && (size & kOneNormalFlag) != 0;
        if (kind.oneNormal && !sharedNormal && unflagged == Unflagged::NormalPerVertexInStrips && kind.flag != 0x0080)
            return false;
        const std::uint64_t vertices = kind.oneNormal ? size & kCountMask : size;
        const PrimitiveLayout layout = PrimitiveLayoutOf(kind, sharedNormal);
        const unsigned int* entries = nullptr;
        if (!reader.Take(layout.EntriesFor(vertices), entries))
            return false;
        if (kind.shape == Shape::Fans)
            AddFan(output, kind, entries, layout, vertices);
        else
            AddStrip(output, kind, entries, layout, vertices);
    }
    return true;
}

/// Expands a face into `output`; false where it cannot be decoded.
bool Expand(const Tess::Face& face, const UnsignedLongArray& stream, Unflagged unflagged, Triangles& output) {
    FaceReader reader(face, stream);
    if (!reader.HasSizes())
        return !reader.SizesMissing();
    for (const Kind& kind : kKinds) {
        if ((face.GetUsedEntitiesFlags() & kind.flag) == 0)
            continue;
        output.Begin(kind);
        const bool read = kind.shape == Shape::Triangles ? ExpandTriangles(reader, kind, output)
                                                         : ExpandFansOrStrips(reader, kind, unflagged, output);
        if (!read)
            return false;
    }
    return true;
}

/// The caller's lists by kind.
using KindLists = CallersContainers<IndexList, std::tuple_size_v<IndexListsByKind>>;

YkrStatus AppendByKind(const Tess::Face& face, const UnsignedLongArray& stream, KindLists& outputs) {
    FaceReader reader(face, stream);
    if (!reader.HasSizes())
        return reader.SizesMissing() ? kUndecodable : YkrStatusSuccess;
    for (std::size_t position = 0; position < std::size(kKinds); ++position) {
        const Kind& kind = kKinds[position];
        if ((face.GetUsedEntitiesFlags() & kind.flag) == 0)
            continue;
        std::uint64_t count = 0;
        const unsigned int* entries = nullptr;
        if (!CountEntries(reader, kind, count) || !reader.Take(count, entries))
            return kUndecodable;
        Append(outputs.ToAppendTo(position), entries, count);
    }
    return YkrStatusSuccess;
}

/// The number of indexes that the expansion of the faces appends to each list, up to the first face that cannot be
/// decoded, which the expansion does not pass either.
std::array<std::uint64_t, 2> CountAsTriangles(const Tess::FaceArray& faces, const UnsignedLongArray& stream,
                                              Unflagged unflagged) {
    Triangles counted(nullptr);
    for (unsigned int face = 0; face < faces.size(); ++face) {
        if (!Expand(faces[face], stream, unflagged, counted))
            break;
    }
    return {counted.Count(false), counted.Count(true)};
}

/// A tessellation that counts faces without giving their records cannot be decoded.
bool FacesMissing(const Tess::FaceArray& faces) { return LacksElements(faces); }

} // namespace

YkrStatus DecodeByKind(const Tess::Face& face, const UnsignedLongArray& stream, const IndexListsByKind& outputs) {
    return AppendAllOrNothing(outputs, [&](KindLists& lists) { return AppendByKind(face, stream, lists); });
}

YkrStatus DecodeByKind(const Tess::FaceArray& faces, const UnsignedLongArray& stream, const IndexListsByKind& outputs) {
    if (FacesMissing(faces))
        return kUndecodable;
    return AppendAllOrNothing(outputs, [&](KindLists& lists) {
        const unsigned int count = faces.size();
        for (unsigned int face = 0; face < count; ++face) {
            if (const YkrStatus status = AppendByKind(faces[face], stream, lists))
                return status;
        }
        return YkrStatusSuccess;
    });
}

YkrStatus DecodeAsTriangles(const Tess::Face& face, const UnsignedLongArray& stream, Unflagged unflagged,
                            IndexList& triangles, IndexList& textured) {
    return AppendAllOrNothing(std::array{&triangles, &textured}, [&](TriangleLists& lists) {
        Triangles output(&lists);
        return Expand(face, stream, unflagged, output) ? YkrStatusSuccess : kUndecodable;
    });
}

YkrStatus DecodeAsTriangles(const Tess::FaceArray& faces, const UnsignedLongArray& stream, Unflagged unflagged,
                            IndexList& triangles, IndexList& textured) {
    if (FacesMissing(faces))
        return kUndecodable;
    // A first pass over the sizes alone lets the lists grow once. It is bounded by the stream.
    const std::array<std::uint64_t, 2> counts = CountAsTriangles(faces, stream, unflagged);
    triangles.reserve(triangles.size() + counts[0]);
    textured.reserve(textured.size() + counts[1]);
    return AppendAllOrNothing(std::array{&triangles, &textured}, [&](TriangleLists& lists) {
        Triangles output(&lists);
        for (unsigned int face = 0; face < faces.size(); ++face) {
            if (!Expand(faces[face], stream, unflagged, output))
                return kUndecodable;
        }
        return YkrStatusSuccess;
    });
}

} // namespace Ykr::Detail
