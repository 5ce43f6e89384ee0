// Plays the SDK from the fuzz input, walks the model that it describes with every traverse flag in both prototype
// modes, and decodes every tessellation that the walks meet. The walks must not read outside what the SDK lent, must
// give back through the get entry points exactly what they were lent, once each, and nothing else.
//
// The played SDK is the stand-in, loaded and started, with every entry point replaced: each get entry point whose
// structure has a size field fills it from the input, YkrEntityGetType gives the types that the input chose, and
// every other entry point refuses. Handles are numbers that the SDK makes up; the library must never read through
// them, and one that the SDK did not make is refused as invalid. The entities form a tree: each handle in a structure
// is a new entity, a child of the one being fetched. Handles inside the records of a structure's buffers, which their
// layouts do not name, hold what the input gave.
//
// Each fetch of an entity through an entry point reads the input from where the first fetch through that entry point
// began, so that a second fetch gives the same contents and the same children; a first fetch goes on where the last
// first fetch ended. A fetch reads:
// - a byte: 1 makes the call fail and fill nothing;
// - a byte whose low bit takes every byte of the structure from the input, but for its size field; else all are zero;
// - then for each buffer of its layout in turn, with any record in an array or behind a pointer filled in the same way,
//   but for one that owns no buffers, which takes all its bytes from the input:
//   - a count, where the buffer's count was not read before: a byte c, itself modulo 33 below 0xc0, else the next
//     4 bytes; an array is null for a count of 0 or above 32, and else where the low bit of one more byte says so;
//   - a text: a byte, 0 for null, else a length modulo 17 and that many bytes, a zero byte read as '?';
//   - a record behind a pointer: a byte whose low bit makes it null;
//   - a datum: a text where its tag says so, null where its tag gives no size, else a byte whose low bit makes it
//     null, then its bytes;
//   - a handle: a byte, 0 for null, below 0x80 one of the types that the walk dispatches on, else any type in the next
//     4 bytes; at most 256 entities are made, and the rest are null;
// - then each single handle of the structure, as a handle in an array.
// The first byte of the input, before any fetch, sets the option to revisit shared parts with its low bit.

#include <Ykr/Ykr.h>

#include "FuzzInput.h"
#include "runtime/Record.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace {

using Ykr::Detail::Buffer;
using Ykr::Detail::Layout;
using Ykr::Detail::LayoutOf;
using Ykr::Fuzz::Input;

/// What the played SDK answers to the entry points that it does not play, and to a fetch that the input fails.
constexpr YkrStatus kRefused = -1000;
constexpr std::size_t kMaxEntities = 256;
constexpr std::uint64_t kMaxElements = 32;
constexpr std::uintptr_t kFirstHandle = 0x7a000000;
constexpr std::uintptr_t kHandleSpacing = 0x30;

/// The types on which the walk chooses a connector, and a type of representation item that has none of its own.
constexpr YkrEEntityType kWalkedTypes[] = {
    YkrEntityTypeTopoMultipleVertex,
    YkrEntityTypeTopoUniqueVertex,
    YkrEntityTypeRiBrepModel,
    YkrEntityTypeRiCurve,
    YkrEntityTypeRiPolyBrepModel,
    YkrEntityTypeRiPolyWire,
    YkrEntityTypeRiSet,
    YkrEntityTypeMkpAnnotationItem,
    YkrEntityTypeMkpAnnotationSet,
    YkrEntityTypeMkpAnnotationReference,
    YkrEEntityType{234},
};

[[noreturn]] void Fail(const char* fault) {
    std::fprintf(stderr, "The library %s.\n", fault);
    std::abort();
}

/// One made-up entity. For each entry point that fetched it: where in the input its first fetch began, and the
/// children that its fetches made, in the order in which they were read.
struct Entity {
    struct Fetch {
        std::size_t start = 0;
        std::vector<YkrHandle> children;
    };
    YkrEEntityType type{};
    std::map<const void*, Fetch> fetches;
};

/// The model that one input describes, and the memory that the played SDK has lent to the library.
class Model {
public:
    void Reset(const std::uint8_t* data, std::size_t size) {
        input = Input(data, size);
        entities.clear();
    }

    Input& Cursor() { return input; }

    YkrHandle Add(YkrEEntityType type) {
        if (entities.size() == kMaxEntities)
            return nullptr;
        entities.push_back({type, {}});
        return reinterpret_cast<YkrHandle>(kFirstHandle + (entities.size() - 1) * kHandleSpacing);
    }

    /// Null for a handle that the played SDK did not make.
    Entity* Find(YkrHandle handle) {
        const auto number = reinterpret_cast<std::uintptr_t>(handle);
        const std::uintptr_t index = (number - kFirstHandle) / kHandleSpacing;
        if (number < kFirstHandle || (number - kFirstHandle) % kHandleSpacing != 0 || index >= entities.size())
            return nullptr;
        return &entities[index];
    }

    void* Lend(std::size_t size) {
        void* const block = Ykr::Allocate(size);
        lent.insert(block);
        return block;
    }

    void TakeBack(const void* block) {
        if (lent.erase(block) == 0)
            Fail("gave back memory that the SDK had not lent, or gave it back twice");
        Ykr::Free(const_cast<void*>(block));
    }

    void ExpectAllBack() {
        if (lent.empty())
            return;
        std::fprintf(stderr, "%zu blocks lent were not given back.\n", lent.size());
        Fail("kept memory that the SDK lent");
    }

private:
    Input input{nullptr, 0};
    /// A deque, since a fetch that makes entities holds its own entity.
    std::deque<Entity> entities;
    std::unordered_set<const void*> lent;
};

Model model;

bool IsHandle(const Layout& layout) { return &layout == &LayoutOf<YkrHandle>(); }

template <class Field> Field& FieldAt(void* record, std::uint16_t offset) {
    return *reinterpret_cast<Field*>(static_cast<char*>(record) + offset);
}

/// The number of elements that a count field gives; a negative count gives none.
std::uint64_t CountAt(void* record, const Buffer& buffer, std::uint16_t offset) {
    const std::uint32_t count = FieldAt<std::uint32_t>(record, offset);
    return buffer.signedCount && static_cast<std::int32_t>(count) < 0 ? 0 : count;
}

/// Fills one fetch of an entity, driven by the layouts of its structures.
class Filler {
public:
    Filler(Input& input, Entity::Fetch& fetch) : input(input), fetch(fetch) {}

    void Record(const Layout& layout, void* record) {
        if ((input.Next<std::uint8_t>() & 1U) != 0)
            input.Bytes(record, layout.size);
        else
            std::memset(record, 0, layout.size);
        if (layout.hasSizeField)
            std::memcpy(record, layout.defaults, sizeof(std::uint16_t));
        for (const Buffer& buffer : layout)
            FieldAt<void*>(record, buffer.pointer) = nullptr;
        std::vector<std::uint16_t> countsRead;
        for (const Buffer& buffer : layout)
            FillBuffer(buffer, record, countsRead);
    }

    template <class... Handles> void SingleHandles(Handles&... handles) { ((handles = Handle()), ...); }

private:
    void FillBuffer(const Buffer& buffer, void* record, std::vector<std::uint16_t>& countsRead) {
        void*& pointer = FieldAt<void*>(record, buffer.pointer);
        switch (buffer.kind) {
        case Buffer::Kind::Text:
            pointer = Text();
            break;
        case Buffer::Kind::Record:
            pointer = Optional(*buffer.element);
            break;
        case Buffer::Kind::Array:
            pointer = Array(*buffer.element, Count(record, buffer, buffer.count, countsRead));
            break;
        case Buffer::Kind::Grid:
            pointer = Array(*buffer.element, Count(record, buffer, buffer.count, countsRead) *
                                                 Count(record, buffer, buffer.extent, countsRead));
            break;
        case Buffer::Kind::Rows:
            pointer = Rows(*buffer.element, Count(record, buffer, buffer.count, countsRead),
                           FieldAt<const std::uint32_t*>(record, buffer.extent));
            break;
        case Buffer::Kind::Datum:
            pointer = Datum(buffer.datumSize(FieldAt<std::uint32_t>(record, buffer.count)));
            break;
        }
    }

    /// The count at `offset`, read from the input the first time that a buffer of this record names it.
    std::uint64_t Count(void* record, const Buffer& buffer, std::uint16_t offset,
                        std::vector<std::uint16_t>& countsRead) {
        if (std::find(countsRead.begin(), countsRead.end(), offset) == countsRead.end()) {
            countsRead.push_back(offset);
            const auto code = input.Next<std::uint8_t>();
            FieldAt<std::uint32_t>(record, offset) =
                code < 0xc0 ? code % (kMaxElements + 1) : input.Next<std::uint32_t>();
        }
        return CountAt(record, buffer, offset);
    }

    bool Present() { return (input.Next<std::uint8_t>() & 1U) == 0; }

    void* Array(const Layout& element, std::uint64_t count) {
        if (count == 0 || count > kMaxElements || !Present())
            return nullptr;
        auto* const elements = static_cast<char*>(model.Lend(count * element.size));
        for (std::uint64_t index = 0; index < count; ++index)
            Element(element, elements + index * element.size);
        return elements;
    }

    void Element(const Layout& element, void* slot) {
        if (IsHandle(element)) {
            *static_cast<YkrHandle*>(slot) = Handle();
        } else if (element.IsPlain()) {
            input.Bytes(slot, element.size);
            if (element.hasSizeField)
                std::memcpy(slot, element.defaults, sizeof(std::uint16_t));
        } else {
            Record(element, slot);
        }
    }

    void* Rows(const Layout& element, std::uint64_t count, const std::uint32_t* lengths) {
        if (count == 0 || count > kMaxElements || !Present())
            return nullptr;
        auto* const rows = static_cast<void**>(model.Lend(count * sizeof(void*)));
        for (std::uint64_t row = 0; row < count; ++row)
            rows[row] = Array(element, lengths ? lengths[row] : 0);
        return rows;
    }

    void* Optional(const Layout& element) {
        if (!Present())
            return nullptr;
        void* const record = model.Lend(element.size);
        Record(element, record);
        return record;
    }

    void* Datum(std::size_t size) {
        if (size == YkrTextDatum)
            return Text();
        if (size == 0 || !Present())
            return nullptr;
        void* const datum = model.Lend(size);
        input.Bytes(datum, size);
        return datum;
    }

    char* Text() {
        const auto code = input.Next<std::uint8_t>();
        if (code == 0)
            return nullptr;
        const std::size_t length = code % 17U;
        auto* const text = static_cast<char*>(model.Lend(length + 1));
        input.Bytes(text, length);
        std::replace(text, text + length, '\0', '?');
        return text;
    }

    /// A new child of the entity being fetched, or the one that the same place of an earlier fetch made.
    YkrHandle Handle() {
        const auto code = input.Next<std::uint8_t>();
        if (code == 0)
            return nullptr;
        const YkrEEntityType type = code < 0x80 ? kWalkedTypes[code % std::size(kWalkedTypes)]
                                                : static_cast<YkrEEntityType>(input.Next<std::int32_t>());
        if (made < fetch.children.size())
            return fetch.children[made++];
        const YkrHandle child = model.Add(type);
        if (child) {
            fetch.children.push_back(child);
            ++made;
        }
        return child;
    }

    Input& input;
    Entity::Fetch& fetch;
    std::size_t made = 0;
};

/// @name The single handles of the structures that the walk fetches, which their layouts do not name
/// @{
template <class Data> void SingleHandles(Data& /*data*/, Filler& /*filler*/) {}
void SingleHandles(YkrAsmProductOccurrenceData& data, Filler& filler) {
    filler.SingleHandles(data.Part, data.Prototype, data.ExternalData, data.Location, data.EntityFilter);
}
void SingleHandles(YkrRiRepresentationItemData& data, Filler& filler) {
    filler.SingleHandles(data.TessBase, data.CoordinateSystem);
}
void SingleHandles(YkrRiBrepModelData& data, Filler& filler) { filler.SingleHandles(data.BrepData); }
void SingleHandles(YkrTopoFaceData& data, Filler& filler) { filler.SingleHandles(data.Surface); }
void SingleHandles(YkrTopoCoEdgeData& data, Filler& filler) {
    filler.SingleHandles(data.Edge, data.UVCurve, data.Neighbor);
}
void SingleHandles(YkrTopoEdgeData& data, Filler& filler) { filler.SingleHandles(data.StartVertex, data.EndVertex); }
void SingleHandles(YkrMkpAnnotationItemData& data, Filler& filler) { filler.SingleHandles(data.Markup); }
void SingleHandles(YkrMkpMarkupData& data, Filler& filler) { filler.SingleHandles(data.Tessellation); }
void SingleHandles(YkrMkpViewData& data, Filler& filler) {
    filler.SingleHandles(data.SurfPlane, data.DisplayParameters);
}
/// @}

/// A get entry point: fills the structure of a made-up entity, or takes back what it lent when the handle is null.
template <auto& EntryPoint, class Data> YkrStatus Get(YkrHandle handle, Data* data) {
    const Layout& layout = LayoutOf<Data>();
    if (!handle) { // Every block is read before any is freed.
        std::vector<const void*> blocks;
        Ykr::Detail::ForEachOwnedBlock(layout, data, [&](const void* block) { blocks.push_back(block); });
        for (const void* const block : blocks)
            model.TakeBack(block);
        std::memcpy(static_cast<void*>(data), layout.defaults, layout.size);
        return YkrStatusSuccess;
    }
    Entity* const entity = model.Find(handle);
    if (!entity)
        return YkrStatusInvalidHandle;
    const auto [fetch, first] = entity->fetches.try_emplace(&EntryPoint);
    Input& cursor = model.Cursor();
    if (first)
        fetch->second.start = cursor.Position();
    Input reader = cursor;
    reader.Seek(fetch->second.start);
    YkrStatus status = kRefused;
    if (reader.Next<std::uint8_t>() != 1) {
        Filler filler(reader, fetch->second);
        filler.Record(layout, data);
        SingleHandles(*data, filler);
        status = YkrStatusSuccess;
    }
    if (first)
        cursor.Seek(reader.Position());
    return status;
}

YkrStatus GetType(YkrHandle handle, YkrEEntityType* type) {
    const Entity* const entity = model.Find(handle);
    if (!entity)
        return YkrStatusInvalidHandle;
    *type = entity->type;
    return YkrStatusSuccess;
}

template <class Prototype> struct Refusal;
template <class Result, class... Parameters> struct Refusal<Result(Parameters...)> {
    static Result Refuse(Parameters... /*arguments*/) {
        if constexpr (std::is_same_v<Result, YkrStatus>)
            return kRefused;
        else
            return Result();
    }
};

/// The structure that an entry point of this prototype fills, or void.
template <class Prototype> struct FetchedBy { using Data = void; };
template <class Structure> struct FetchedBy<YkrStatus(YkrHandle, Structure*)> { using Data = Structure; };

/// Whether a get entry point's parameter is a structure that the played SDK fills.
template <class Data, class = void> inline constexpr bool kIsFilled = false;
template <class Data>
inline constexpr bool kIsFilled<Data, std::enable_if_t<std::is_class_v<Data> && !std::is_const_v<Data>>> =
    Ykr::Detail::kHasSizeField<Data> && sizeof(Data) <= Ykr::Detail::kMaxRecordSize;

bool IsGetName(std::string_view name) {
    constexpr std::string_view suffix = "Get";
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

template <auto& EntryPoint> void Play(std::string_view name) {
    using Prototype = std::remove_pointer_t<std::remove_reference_t<decltype(EntryPoint)>>;
    using Data = typename FetchedBy<Prototype>::Data;
    if constexpr (kIsFilled<Data>) {
        if (IsGetName(name)) {
            EntryPoint = &Get<EntryPoint, Data>;
            return;
        }
    }
    EntryPoint = &Refusal<Prototype>::Refuse;
}

#define YKR_PLAY(name, ...) Play<name>(#name);

void PlayEveryEntryPoint() {
    YKR_ENTRY_POINTS(YKR_PLAY)
    YkrEntityGetType = &GetType;
}

#undef YKR_PLAY

/// Reads every coordinate that a connector hands out.
template <class Connector>
void ReadCoordinates(const Connector& connector, YkrStatus (Connector::*coordinates)(double*&, unsigned int&) const) {
    double* values = nullptr;
    unsigned int count = 0;
    (connector.*coordinates)(values, count);
    volatile double sum = 0;
    for (unsigned int index = 0; index < count; ++index)
        sum = sum + values[index];
}

using Indexes = std::vector<unsigned int>;

template <class Decode> void DecodeByKind(Decode decode) {
    std::array<Indexes, 12> kinds;
    decode(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7], kinds[8], kinds[9],
           kinds[10], kinds[11]);
}

/// Decodes every tessellation that the walk meets, whole and face by face.
class Decoder : public Ykr::Visitor {
public:
    using Visitor::Enter;

    YkrStatus Enter(Ykr::Tess::Tess3DConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        using Connector = Ykr::Tess::Tess3DConnector;
        ReadCoordinates(connector, &Connector::Points);
        ReadCoordinates(connector, &Connector::Normals);
        ReadCoordinates(connector, &Connector::UV);
        DecodeByKind([&](auto&... kinds) { return connector.Indices(kinds...); });
        Indexes triangles, textured;
        connector.IndicesAsTriangle(triangles, textured);
        for (unsigned int face = 0; face < connector.FacesSize(); ++face) {
            DecodeByKind([&](auto&... kinds) { return connector.IndicesPerFace(face, kinds...); });
            connector.IndicesPerFaceAsTriangle(face, triangles, textured);
        }
        return YkrStatusSuccess;
    }

    YkrStatus Enter(Ykr::Tess::FaceConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        DecodeByKind([&](auto&... kinds) { return connector.Indices(kinds...); });
        Indexes triangles, textured;
        connector.IndicesAsTriangle(triangles, textured);
        return YkrStatusSuccess;
    }

    YkrStatus Enter(Ykr::Tess::Tess3DWireConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        ReadCoordinates(connector, &Ykr::Tess::Tess3DWireConnector::Points);
        std::vector<int> runs;
        connector.Indices(runs);
        return YkrStatusSuccess;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (Ykr::Load(YKR_STANDIN_DIR) != YkrStatusSuccess || Ykr::Initialize() != YkrStatusSuccess)
        std::abort();
    PlayEveryEntryPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    model.Reset(data, size);
    const bool revisitSharedParts = (model.Cursor().Next<std::uint8_t>() & 1U) != 0;
    const YkrHandle root = model.Add(YkrEEntityType{1});
    for (const YkrBool separately : {YkrBool{0}, YkrBool{1}}) {
        Ykr::TraverseOptions options;
        options.m_uTraverseFlags =
            Ykr::TraverseTessellation | Ykr::TraverseBrepTopology | Ykr::TraverseAnnotations | Ykr::TraverseViews;
        options.m_bVisitPrototypesSeparately = separately;
        options.m_bRevisitSharedParts = revisitSharedParts;
        const Ykr::Asm::ModelFile file(root);
        Decoder decoder;
        Ykr::Asm::ModelFileConnector(file).Traverse(&decoder, options);
    }
    model.ExpectAllBack();
    return 0;
}
