#pragma once

// The SDK that the fuzz targets play from their input. It is the stand-in, loaded and started, with every entry point
// replaced: each get entry point whose structure has a size field fills it from the input; each create, set or edit
// entry point of such a structure reads all that it is given, as the SDK does, and accepts it, a create with a new
// handle; YkrEntityGetType gives the types that the input chose; the rich-text reader reads its fields from the input;
// and every other entry point refuses. No allocation inside an entry point fails (FailingAllocations.h). Handles are
// numbers that the SDK makes up; the library must never read through them, and one that the SDK did not make is refused
// as invalid. The entities form a tree: each handle in a fetched structure is a new entity, a child of the one being
// fetched. Handles inside the records of a structure's buffers, which their layouts do not name, hold what the input
// gave.
//
// The blocks that a get entry point lends must come back through the same get entry point with a null handle, each
// once; anything else aborts, and so does a block that has not come back by ExpectAllBack(). Their bytes are not
// compared, since writes through references change them on purpose.
// The list entry points that the played SDK answers (the layers of a product occurrence, the 3D PDF streams of a
// document, the views of an artwork, the feature trees of a part and the specific nodes of a feature tree, the hidden
// lines of a model file, the results of a collision test, and the two lists of a bill of materials, which share their
// count) lend an array filled as a buffer of a structure is; it must come back through the entry point that releases
// it (the one that lent it, with null first arguments, or a free entry point of its own), with the pointer, the count
// and every byte of the elements and of what they point to as they were lent, once. A null list given back is nothing
// given back, whatever its count.
// The rich-text reader that YkrMkpRTFFieldCreate makes hands out its fields through YkrMkpRTFFieldGet, one at a time,
// lending their texts, which must come back through YkrMkpRTFFieldGet with a null reader before YkrMkpRTFFieldDelete
// deletes the reader, once; a text that comes back after its reader was deleted, a reader used after it was deleted,
// and one that a run still going on made and that was not deleted by ExpectAllBack() abort, but for one whose fields
// went while nothing was loaded, which could not delete it.
//
// The SDK keeps what it lends to one run of it, from an Initialize() that starts it to a Terminate(), or to a Load()
// that finds that it lost its state. A Load() of an SDK that stayed initialised, because something else in the process
// kept it loaded, goes on with the run, and so does an Initialize() that answers that it runs already. Anything given
// back to a run that did not lend it, or while the SDK does not run, aborts; so does anything that a run still going
// on lent and did not get back by ExpectAllBack(). While the SDK does not run it refuses every other call. The
// entities stay what they were, as if a new run had opened the same model. The model sees every block that is freed:
// the library may free what the SDK lent where the run that lent it has ended, or while nothing is loaded (as a
// destructor, a resize, an assignment or a clear does then), and is not to give it back afterwards; anything else that
// frees what the run going on lent aborts.
//
// Each fetch of an entity through an entry point reads the input from where the first fetch through that entry point
// began, so that a second fetch gives the same contents and the same children; a first fetch goes on where the last
// first fetch ended. Change() makes the next fetch of an entity a first one, as if the SDK had changed it. A fetch,
// or a list, reads:
// - a byte: 1 makes the call fail and fill nothing;
// - for a rich-text reader, a count, as below, of at most kMaxElements, and then as many fields, each as a structure;
// - a byte whose low bit takes every byte of the structure from the input, but for its size field; else all are zero;
// - then for each buffer of its layout in turn, with any record in an array or behind a pointer filled in the same way,
//   but for one that owns no buffers, which takes all its bytes from the input:
//   - a count, where the buffer's count was not read before: a byte c, itself modulo 33 below 0xc0, else the next
//     4 bytes; an array is null for a count of 0 or above 32, and else where the low bit of one more byte says so;
//   - a text: a byte, 0 for null, else a length modulo 17 and that many bytes, a zero byte read as '?';
//   - a record behind a pointer: a byte whose low bit makes it null;
//   - a datum: a text where its tag says so, null where its tag gives no size, else a byte whose low bit makes it
//     null, then its bytes;
//   - a handle: a byte, 0 for null, below 0x80 one of the types that a model walk dispatches on, else any type in the
//     next 4 bytes; at most 256 entities are made, and the rest are null;
// - then each single handle of the structure, as a handle in an array.

#include <Ykr/Ykr.h>

#include "FailingAllocations.h"
#include "FuzzInput.h"
#include "runtime/Loader.h"
#include "runtime/Record.h"

#include <dlfcn.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ykr::Fuzz {

/// What the played SDK answers to the entry points that it does not play, and to a fetch that the input fails.
inline constexpr YkrStatus kRefused = -1000;
/// What it answers while it does not run.
inline constexpr YkrStatus kNotRunning = -1001;
inline constexpr std::size_t kMaxEntities = 256;
inline constexpr std::uint64_t kMaxElements = 32;
inline constexpr std::uintptr_t kFirstHandle = 0x7a000000;
inline constexpr std::uintptr_t kHandleSpacing = 0x30;

/// The types on which the walk chooses a connector, and a type of representation item that has none of its own.
inline constexpr YkrEEntityType kWalkedTypes[] = {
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

[[noreturn]] inline void Fail(const char* fault) {
    std::fprintf(stderr, "The library %s.\n", fault);
    std::abort();
}

/// One made-up entity. For each entry point that fetched it: where in the input its first fetch began, and the
/// children that its fetches made, in the order in which they were read.
struct PlayedEntity {
    struct Fetch {
        std::size_t start = 0;
        std::vector<YkrHandle> children;
    };
    YkrEEntityType type{};
    std::map<const void*, Fetch> fetches;
};

/// The model that one input describes, and the memory and the rich-text readers that the played SDK has lent to the
/// library.
class Model {
public:
    Model() = default;
    Model(const Model& other) = delete;
    Model& operator=(const Model& other) = delete;
    ~Model() { freesWatched = false; }

    void Reset(const std::uint8_t* data, std::size_t size) {
        input = Input(data, size);
        entities.clear();
        documents = {};
        computations = {};
        richTexts.clear();
    }

    Input& Cursor() { return input; }

    YkrHandle Add(YkrEEntityType type) {
        if (const YkrHandle again = std::exchange(nextCreated, nullptr))
            return again;
        if (entities.size() == kMaxEntities)
            return nullptr;
        entities.push_back({type, {}});
        return reinterpret_cast<YkrHandle>(kFirstHandle + (entities.size() - 1) * kHandleSpacing);
    }

    /// Null for a handle that the played SDK did not make.
    PlayedEntity* Find(YkrHandle handle) {
        const auto number = reinterpret_cast<std::uintptr_t>(handle);
        const std::uintptr_t index = (number - kFirstHandle) / kHandleSpacing;
        if (number < kFirstHandle || (number - kFirstHandle) % kHandleSpacing != 0 || index >= entities.size())
            return nullptr;
        return &entities[index];
    }

    std::size_t EntityCount() const { return entities.size(); }

    /// The next create gives this handle instead of a new one, so that a second wrapper committed like the first
    /// names the same entity.
    void CreateAgain(YkrHandle handle) { nextCreated = handle; }
    void ForgetCreateAgain() { nextCreated = nullptr; }

    /// The next fetch of the entity reads new contents, with new children.
    void Change(YkrHandle handle) {
        if (PlayedEntity* const entity = Find(handle))
            entity->fetches.clear();
    }

    /// What the 3D PDF streams are fetched from, whatever the path.
    PlayedEntity& Documents() { return documents; }
    /// What the results of a collision test are fetched from, whatever the groups.
    PlayedEntity& Computations() { return computations; }
    /// What a rich-text reader reads the fields of a text from: the same for the same text.
    PlayedEntity& RichText(const char* text) { return richTexts[text]; }

    void* Lend(std::size_t size) {
        void* const block = Ykr::Allocate(size);
        const ChangingLent changing(*this);
        lent[block] = {run, nextSerial++, lendingFor, false};
        return block;
    }

    void TakeBack(const void* block) {
        const auto found = lent.find(block);
        if (found == lent.end())
            Fail("gave back memory that the SDK had not lent, or gave it back twice");
        if (found->second.freedHere)
            Fail("gave back memory that the SDK had lent after it had freed it");
        if (!running)
            Fail("gave back memory to an SDK that does not run");
        if (found->second.run != run)
            Fail("gave back to a run of the SDK memory that an earlier run lent");
        if (const Reader* const reader = FindReader(found->second.reader); reader && reader->deleted)
            Fail("gave back the texts of a rich-text field after it had deleted their reader");
        NoteBack(found->second.serial);
        Forget(found);
    }

    /// Remembers a list as it was lent, every byte of what it holds included.
    void LentList(const void* list, std::uint64_t count, std::string bytes) {
        lists[list] = {count, std::move(bytes), run, nextSerial++};
    }

    /// Checks a list given back against what was lent; false for a null list, which was not lent whatever its count.
    bool ListBack(const void* list, std::uint64_t count, const std::string& bytes) {
        if (!list)
            return false;
        const auto found = lists.find(list);
        if (found == lists.end())
            Fail("gave back a list that the SDK had not lent, or gave it back twice");
        if (FreedHere(list))
            Fail("gave back a list that the SDK had lent after it had freed it");
        if (!running)
            Fail("gave back a list to an SDK that does not run");
        if (found->second.run != run)
            Fail("gave back to a run of the SDK a list that an earlier run lent");
        if (found->second.count != count)
            Fail("gave back a list with another count than it was lent with");
        if (found->second.bytes != bytes)
            Fail("gave back a list that is not as it was lent");
        NoteBack(found->second.serial);
        lists.erase(found);
        return true;
    }

    /// @name Rich-text readers
    /// A reader lends the texts of its fields, which come back through YkrMkpRTFFieldGet() with a null reader, before
    /// the reader is deleted, once.
    /// @{

    /// The handle that the next reader gets; the texts lent meanwhile are its own.
    YkrHandle BeginReader() {
        lendingFor = reinterpret_cast<YkrHandle>(kFirstReader + readers.size() * kHandleSpacing);
        return lendingFor;
    }
    /// Makes the reader that BeginReader() named, with the fields that it is to hand out, in order.
    void AddReader(std::deque<YkrMkpRTFFieldData> fields) {
        lastReader = std::exchange(lendingFor, nullptr);
        readers[lastReader] = {std::move(fields), run, nextSerial++, false, false};
    }
    /// Where a reader was not made after all.
    void ForgetReader() { lendingFor = nullptr; }

    /// The next field of a reader, into `data`; false once it has handed them all out.
    bool NextField(YkrHandle handle, YkrMkpRTFFieldData& data) {
        Reader& reader = ReaderOf(handle, "read the fields of");
        if (reader.fields.empty())
            return false;
        data = reader.fields.front();
        reader.fields.pop_front();
        return true;
    }

    void DeleteReader(YkrHandle handle) {
        Reader& reader = ReaderOf(handle, "deleted");
        reader.deleted = true;
        NoteBack(reader.serial);
        KeepTexts(reader);
        if (lastReader == handle)
            lastReader = nullptr;
    }

    /// The reader that the last rich text that the library read has, or null; it is null once taken.
    YkrHandle TakeLastReader() { return std::exchange(lastReader, nullptr); }
    /// The fields that the library read with the reader went while nothing was loaded, so that it could not delete the
    /// reader: the SDK does not expect it back.
    void ReaderLeft(YkrHandle handle) {
        if (const auto found = readers.find(handle); found != readers.end()) {
            found->second.left = true;
            KeepTexts(found->second);
        }
    }
    /// @}

    bool Running() const { return running; }
    /// Initialize(): a new run, unless one runs already.
    void Start() {
        if (!running)
            ++run;
        running = true;
    }
    /// Terminate(), or a Load() that finds that the SDK lost its state.
    void Stop() { running = false; }

    /// Unload() and Load(). While nothing is loaded the library may free what the SDK lent, as a destructor, a resize,
    /// an assignment or a clear does; anything else that frees what the run going on lent, rather than give it back,
    /// aborts. What the library freed is not expected back.
    void Unloaded() { loaded = false; }
    void Loaded() { loaded = true; }

    /// @name Steps
    /// @{
    /// A step begins.
    void MarkStep() {
        stepStart = nextSerial;
        backSinceMark = false;
    }
    /// Whether, since MarkStep(), the library gave back or freed anything that the SDK lent before it, or deleted a
    /// reader made before it.
    bool BackSinceMark() const { return backSinceMark; }
    /// @}

    /// What the run going on lent must be back. It is forgotten then, and so is what an ended run lent, which the
    /// library had to free itself.
    void ExpectAllBack() {
        std::size_t keptReaders = 0;
        for (auto& [handle, reader] : readers) {
            KeepTexts(reader);
            keptReaders += running && reader.run == run && !reader.deleted && !reader.left ? 1 : 0;
        }
        std::size_t kept = 0;
        for (const auto& [block, lentBlock] : lent)
            kept += running && lentBlock.run == run && !lentBlock.freedHere ? 1 : 0;
        for (const auto& [list, lentList] : lists)
            kept += running && lentList.run == run && !FreedHere(list) ? 1 : 0;
        {
            const ChangingLent changing(*this);
            lent.clear();
        }
        lists.clear();
        readers.clear();
        lastReader = nullptr;
        if (kept == 0 && keptReaders == 0)
            return;
        std::fprintf(stderr, "%zu blocks or lists lent and %zu rich-text readers were not given back.\n", kept,
                     keptReaders);
        Fail("kept memory or a reader that the SDK lent");
    }

    /// Sees every block freed in the process, before it is freed.
    void Freed(const volatile void* block) {
        if (changingLent || lent.empty())
            return;
        const auto found = lent.find(const_cast<const void*>(block));
        if (found == lent.end() || found->second.freedHere)
            return;
        found->second.freedHere = true;
        if (loaded && running && found->second.run == run)
            Fail("freed memory that the SDK lent, rather than give it back to the run that lent it");
        NoteBack(found->second.serial);
    }

    /// Whether Freed() sees the blocks freed; not once the model is gone.
    static inline bool freesWatched = false;

private:
    static constexpr std::uintptr_t kFirstReader = 0x7b000000;

    struct LentBlock {
        std::uint32_t run;
        std::uint64_t serial; ///< In the order of all that was lent.
        YkrHandle reader;     ///< The rich-text reader whose texts it holds, if it does.
        bool freedHere;
    };
    struct LentListRecord {
        std::uint64_t count;
        std::string bytes;
        std::uint32_t run;
        std::uint64_t serial;
    };
    struct Reader {
        std::deque<YkrMkpRTFFieldData> fields; ///< Not handed out yet.
        std::uint32_t run;
        std::uint64_t serial;
        bool deleted;
        bool left; ///< See ReaderLeft().
    };

    /// While one is alive, the blocks that change `lent` frees are not looked up in it.
    class ChangingLent {
    public:
        explicit ChangingLent(Model& model) : model(model) { model.changingLent = true; }
        ChangingLent(const ChangingLent& other) = delete;
        ChangingLent& operator=(const ChangingLent& other) = delete;
        ~ChangingLent() { model.changingLent = false; }

    private:
        Model& model;
    };

    void NoteBack(std::uint64_t serial) { backSinceMark = backSinceMark || serial < stepStart; }

    /// Frees a lent block that the SDK has back.
    void Forget(std::unordered_map<const void*, LentBlock>::iterator found) {
        void* const block = const_cast<void*>(found->first);
        {
            const ChangingLent changing(*this);
            lent.erase(found);
        }
        Ykr::Free(block);
    }

    bool FreedHere(const void* block) const {
        const auto found = lent.find(block);
        return found != lent.end() && found->second.freedHere;
    }

    const Reader* FindReader(YkrHandle handle) const {
        const auto found = readers.find(handle);
        return found == readers.end() ? nullptr : &found->second;
    }

    /// A reader that the library may use: one that the SDK made, in the run going on, and did not delete.
    Reader& ReaderOf(YkrHandle handle, const char* use) {
        const auto found = readers.find(handle);
        if (found == readers.end() || found->second.deleted || found->second.run != run || !running) {
            std::fprintf(stderr, "The library %s a rich-text reader that %s.\n", use,
                         found == readers.end()  ? "the SDK had not made"
                         : found->second.deleted ? "it had deleted already"
                                                 : "an earlier run of the SDK made, or while the SDK does not run");
            std::abort();
        }
        return found->second;
    }

    /// The texts of the fields that a reader did not hand out stay the SDK's.
    void KeepTexts(Reader& reader) {
        for (YkrMkpRTFFieldData& field : reader.fields) {
            Detail::ForEachOwnedBlock(Detail::LayoutOf<YkrMkpRTFFieldData>(), &field, [&](const void* block) {
                if (const auto found = lent.find(block); found != lent.end())
                    Forget(found);
            });
        }
        reader.fields.clear();
    }

    Input input{nullptr, 0};
    /// A deque, since a fetch that makes entities holds its own entity.
    std::deque<PlayedEntity> entities;
    PlayedEntity documents;
    PlayedEntity computations;
    std::map<std::string, PlayedEntity> richTexts;
    /// Each block lent, with the run that lent it.
    std::unordered_map<const void*, LentBlock> lent;
    std::unordered_map<const void*, LentListRecord> lists;
    std::map<YkrHandle, Reader> readers;
    YkrHandle lendingFor = nullptr;
    YkrHandle lastReader = nullptr;
    YkrHandle nextCreated = nullptr;
    std::uint64_t nextSerial = 0;
    std::uint64_t stepStart = 0;
    bool backSinceMark = false;
    bool changingLent = false;
    std::uint32_t run = 1;
    bool running = true;
    bool loaded = true;
};

inline Model model;

inline bool IsHandle(const Detail::Layout& layout) { return &layout == &Detail::LayoutOf<YkrHandle>(); }

template <class Field> Field& FieldAt(void* record, std::uint16_t offset) {
    return *reinterpret_cast<Field*>(static_cast<char*>(record) + offset);
}

/// The number of elements that a count field gives; a negative count gives none.
inline std::uint64_t CountAt(void* record, const Detail::Buffer& buffer, std::uint16_t offset) {
    const std::uint32_t count = FieldAt<std::uint32_t>(record, offset);
    return buffer.signedCount && static_cast<std::int32_t>(count) < 0 ? 0 : count;
}

/// Fills one fetch of an entity, driven by the layouts of its structures.
class Filler {
public:
    Filler(Input& input, PlayedEntity::Fetch& fetch) : input(input), fetch(fetch) {}

    void Record(const Detail::Layout& layout, void* record) {
        if ((input.Next<std::uint8_t>() & 1U) != 0)
            input.Bytes(record, layout.size);
        else
            std::memset(record, 0, layout.size);
        if (layout.hasSizeField)
            std::memcpy(record, layout.defaults, sizeof(std::uint16_t));
        for (const Detail::Buffer& buffer : layout)
            FieldAt<void*>(record, buffer.pointer) = nullptr;
        std::vector<std::uint16_t> countsRead;
        for (const Detail::Buffer& buffer : layout)
            FillBuffer(buffer, record, countsRead);
    }

    template <class... Handles> void SingleHandles(Handles&... handles) { ((handles = Handle()), ...); }

    /// The elements of a list, read as an array of a structure is, and their count; null for none.
    void* List(const Detail::Layout& element, std::uint32_t& count) {
        count = NewCount();
        return Array(element, count);
    }
    /// The elements of a list whose count another list read.
    void* ListOnCount(const Detail::Layout& element, std::uint32_t count) { return Array(element, count); }

    /// A count, read as that of an array is, of at most kMaxElements.
    std::uint32_t Count() { return static_cast<std::uint32_t>(std::min<std::uint64_t>(NewCount(), kMaxElements)); }

private:
    void FillBuffer(const Detail::Buffer& buffer, void* record, std::vector<std::uint16_t>& countsRead) {
        using Kind = Detail::Buffer::Kind;
        void*& pointer = FieldAt<void*>(record, buffer.pointer);
        switch (buffer.kind) {
        case Kind::Text:
            pointer = Text();
            break;
        case Kind::Record:
            pointer = Optional(*buffer.element);
            break;
        case Kind::Array:
            pointer = Array(*buffer.element, Count(record, buffer, buffer.count, countsRead));
            break;
        case Kind::Grid:
            pointer = Array(*buffer.element, Count(record, buffer, buffer.count, countsRead) *
                                                 Count(record, buffer, buffer.extent, countsRead));
            break;
        case Kind::Rows:
            pointer = Rows(*buffer.element, Count(record, buffer, buffer.count, countsRead),
                           FieldAt<const std::uint32_t*>(record, buffer.extent));
            break;
        case Kind::Datum:
            pointer = Datum(buffer.datumSize(FieldAt<std::uint32_t>(record, buffer.count)));
            break;
        }
    }

    /// The count at `offset`, read from the input the first time that a buffer of this record names it.
    std::uint64_t Count(void* record, const Detail::Buffer& buffer, std::uint16_t offset,
                        std::vector<std::uint16_t>& countsRead) {
        if (std::find(countsRead.begin(), countsRead.end(), offset) == countsRead.end()) {
            countsRead.push_back(offset);
            FieldAt<std::uint32_t>(record, offset) = NewCount();
        }
        return CountAt(record, buffer, offset);
    }

    std::uint32_t NewCount() {
        const auto code = input.Next<std::uint8_t>();
        return code < 0xc0 ? code % (kMaxElements + 1) : input.Next<std::uint32_t>();
    }

    bool Present() { return (input.Next<std::uint8_t>() & 1U) == 0; }

    void* Array(const Detail::Layout& element, std::uint64_t count) {
        if (count == 0 || count > kMaxElements || !Present())
            return nullptr;
        auto* const elements = static_cast<char*>(model.Lend(count * element.size));
        for (std::uint64_t index = 0; index < count; ++index)
            Element(element, elements + index * element.size);
        return elements;
    }

    void Element(const Detail::Layout& element, void* slot) {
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

    void* Rows(const Detail::Layout& element, std::uint64_t count, const std::uint32_t* lengths) {
        if (count == 0 || count > kMaxElements || !Present())
            return nullptr;
        auto* const rows = static_cast<void**>(model.Lend(count * sizeof(void*)));
        for (std::uint64_t row = 0; row < count; ++row)
            rows[row] = Array(element, lengths ? lengths[row] : 0);
        return rows;
    }

    void* Optional(const Detail::Layout& element) {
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
    PlayedEntity::Fetch& fetch;
    std::size_t made = 0;
};

/// @name The single handles of the structures that a model walk fetches, which their layouts do not name
/// @{
template <class Data> void SingleHandles(Data& /*data*/, Filler& /*filler*/) {}
inline void SingleHandles(YkrAsmProductOccurrenceData& data, Filler& filler) {
    filler.SingleHandles(data.Part, data.Prototype, data.ExternalData, data.Location, data.EntityFilter);
}
inline void SingleHandles(YkrRiRepresentationItemData& data, Filler& filler) {
    filler.SingleHandles(data.TessBase, data.CoordinateSystem);
}
inline void SingleHandles(YkrRiBrepModelData& data, Filler& filler) { filler.SingleHandles(data.BrepData); }
inline void SingleHandles(YkrTopoFaceData& data, Filler& filler) { filler.SingleHandles(data.Surface); }
inline void SingleHandles(YkrTopoCoEdgeData& data, Filler& filler) {
    filler.SingleHandles(data.Edge, data.UVCurve, data.Neighbor);
}
inline void SingleHandles(YkrTopoEdgeData& data, Filler& filler) {
    filler.SingleHandles(data.StartVertex, data.EndVertex);
}
inline void SingleHandles(YkrMkpAnnotationItemData& data, Filler& filler) { filler.SingleHandles(data.Markup); }
inline void SingleHandles(YkrMkpMarkupData& data, Filler& filler) { filler.SingleHandles(data.Tessellation); }
inline void SingleHandles(YkrMkpViewData& data, Filler& filler) {
    filler.SingleHandles(data.SurfPlane, data.DisplayParameters);
}
/// @}

/// Reads `size` bytes, in whole blocks, so that AddressSanitizer checks each block at once.
inline void ReadBytes(const void* bytes, std::size_t size) {
    static unsigned char copy[4096];
    for (std::size_t done = 0; done < size; done += sizeof copy)
        std::memcpy(copy, static_cast<const unsigned char*>(bytes) + done, std::min(sizeof copy, size - done));
}

/// Calls `visit(bytes, size)` on every byte of a record and of all that it owns, at every depth.
template <class Visit> void VisitOwnedBytes(const Detail::Layout& layout, const void* record, const Visit& visit) {
    using Kind = Detail::Buffer::Kind;
    const auto visitElements = [&](const Detail::Layout& element, const void* elements, std::size_t length) {
        for (std::size_t index = 0; index < length; ++index)
            VisitOwnedBytes(element, Detail::FieldAt(elements, index * element.size), visit);
    };
    visit(record, layout.size);
    for (const Detail::Buffer& buffer : layout) {
        const void* const owned = Detail::LoadPointer(Detail::FieldAt(record, buffer.pointer));
        if (!owned)
            continue;
        if (buffer.kind == Kind::Text ||
            (buffer.kind == Kind::Datum &&
             buffer.datumSize(Detail::LoadCount(Detail::FieldAt(record, buffer.count), false)) == YkrTextDatum)) {
            visit(owned, std::strlen(static_cast<const char*>(owned)) + 1);
        } else if (buffer.kind == Kind::Datum) {
            visit(owned, buffer.datumSize(Detail::LoadCount(Detail::FieldAt(record, buffer.count), false)));
        } else if (buffer.kind != Kind::Rows) {
            visitElements(*buffer.element, owned, Detail::LengthOf(buffer, record));
        } else {
            const auto* const lengths =
                static_cast<const std::uint32_t*>(Detail::LoadPointer(Detail::FieldAt(record, buffer.extent)));
            const std::size_t rows = Detail::LengthOf(buffer, record);
            visit(owned, rows * sizeof(void*));
            for (std::size_t row = 0; row < rows; ++row) {
                const void* const cells = Detail::LoadPointer(Detail::FieldAt(owned, row * sizeof(void*)));
                if (cells && lengths)
                    visitElements(*buffer.element, cells, lengths[row]);
            }
        }
    }
}

/// Reads every byte of a record and of all that it owns, at every depth, as the SDK reads what it is given, so that a
/// buffer pointer into freed memory is found here.
inline void ReadOwned(const Detail::Layout& layout, const void* record) { VisitOwnedBytes(layout, record, ReadBytes); }

/// Fills what an entry point lends for an entity: `fill(filler)` reads it as PlayedSdk.h says, unless the first byte
/// makes the call fail or the SDK does not run. `key` names the entry point.
template <class Fill> YkrStatus Played(PlayedEntity& entity, const void* key, Fill fill) {
    if (!model.Running())
        return kNotRunning;
    const auto [fetch, first] = entity.fetches.try_emplace(key);
    Input& cursor = model.Cursor();
    if (first)
        fetch->second.start = cursor.Position();
    Input reader = cursor;
    reader.Seek(fetch->second.start);
    YkrStatus status = kRefused;
    if (reader.Next<std::uint8_t>() != 1) {
        Filler filler(reader, fetch->second);
        fill(filler);
        status = YkrStatusSuccess;
    }
    if (first)
        cursor.Seek(reader.Position());
    return status;
}

/// A get entry point: fills the structure of a made-up entity, or takes back what it lent when the handle is null.
template <auto& EntryPoint, class Data> YkrStatus Get(YkrHandle handle, Data* data) {
    const Detail::Layout& layout = Detail::LayoutOf<Data>();
    if (!handle) { // Every block is read before any is freed.
        std::vector<const void*> blocks;
        Detail::ForEachOwnedBlock(layout, data, [&](const void* block) { blocks.push_back(block); });
        for (const void* const block : blocks)
            model.TakeBack(block);
        std::memcpy(static_cast<void*>(data), layout.defaults, layout.size);
        return YkrStatusSuccess;
    }
    PlayedEntity* const entity = model.Find(handle);
    if (!entity)
        return YkrStatusInvalidHandle;
    return Played(*entity, &EntryPoint, [&](Filler& filler) {
        filler.Record(layout, data);
        SingleHandles(*data, filler);
    });
}

/// @name Lists that go back through the entry point that lent them
/// @{

/// Every byte of the elements of a list and of what they point to, in order.
template <class Element> std::string BytesOfList(const Element* elements, std::uint64_t count) {
    std::string bytes;
    const Detail::Layout& layout = Detail::LayoutOf<Element>();
    for (std::uint64_t index = 0; index < count && elements; ++index) {
        VisitOwnedBytes(layout, elements + index, [&](const void* owned, std::size_t size) {
            bytes.append(static_cast<const char*>(owned), size);
        });
    }
    return bytes;
}

/// Remembers a list as it was lent; a null list was not lent.
template <class Element> void RememberList(const Element* elements, std::uint64_t count) {
    if (elements)
        model.LentList(elements, count, BytesOfList(elements, count));
}

/// Lends a list that `source` gives through the entry point `key`; a list that fails is null.
template <class Element, class Count>
YkrStatus LendList(PlayedEntity& source, const void* key, Count* count, Element** elements) {
    std::uint32_t length = 0;
    void* list = nullptr;
    const YkrStatus status =
        Played(source, key, [&](Filler& filler) { list = filler.List(Detail::LayoutOf<Element>(), length); });
    *count = static_cast<Count>(length);
    *elements = static_cast<Element*>(list);
    RememberList(*elements, length);
    return status;
}

/// Lends a list of a made-up entity; a handle that the played SDK did not make is refused.
template <auto& EntryPoint, class Element>
YkrStatus LendEntityList(YkrHandle handle, std::uint32_t* count, Element** elements) {
    PlayedEntity* const entity = model.Find(handle);
    if (!entity)
        return YkrStatusInvalidHandle;
    return LendList(*entity, &EntryPoint, count, elements);
}

/// Takes a list back, after checking it against what was lent.
template <class Element, class Count> YkrStatus TakeBackList(Count* count, Element** elements) {
    const auto length = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Count>>(*count));
    if (model.ListBack(*elements, length, BytesOfList(*elements, length))) {
        std::vector<const void*> blocks; // Every block is read before any is freed.
        for (std::uint64_t index = 0; index < length; ++index)
            Detail::ForEachOwnedBlock(Detail::LayoutOf<Element>(), *elements + index,
                                      [&](const void* block) { blocks.push_back(block); });
        for (const void* const block : blocks)
            model.TakeBack(block);
        model.TakeBack(*elements);
    }
    *elements = nullptr;
    *count = 0;
    return YkrStatusSuccess;
}

/// For an entity's list: a null handle gives one back.
template <auto& EntryPoint, class Element>
YkrStatus EntityList(YkrHandle handle, std::uint32_t* count, Element** elements) {
    if (!handle)
        return TakeBackList(count, elements);
    return LendEntityList<EntryPoint>(handle, count, elements);
}

/// The specific nodes of a feature tree, whatever the type asked for.
inline YkrStatus SpecificNodes(YkrHandle tree, EYkrFRMEnumValue_CadType /*cadType*/, std::uint32_t* count,
                               YkrHandle** nodes) {
    return EntityList<YkrFRMGetSpecificNodes, YkrHandle>(tree, count, nodes);
}

/// The hidden lines of a model file, as items; null arguments but for the list give one back.
inline YkrStatus HiddenLines(YkrHandle modelFile, YkrHandle view, const YkrHLRViewPlaneData* plane,
                             const YkrHLROptionsData* options, std::uint32_t* count, YkrHandle** items) {
    if (!modelFile && !view && !plane && !options)
        return TakeBackList(count, items);
    if (plane)
        ReadOwned(Detail::LayoutOf<YkrHLRViewPlaneData>(), plane);
    if (options)
        ReadOwned(Detail::LayoutOf<YkrHLROptionsData>(), options);
    return LendEntityList<YkrComputeOrthoHLROnModelFile3>(modelFile, count, items);
}

/// The results of a collision test; null arguments but for the list give one back.
inline YkrStatus Collisions(const YkrCollisionGroupData* first, const YkrCollisionGroupData* second,
                            const YkrCollisionParameterData* parameters, std::uint32_t* count,
                            YkrCollisionResultData** results) {
    if (!first && !second && !parameters)
        return TakeBackList(count, results);
    for (const YkrCollisionGroupData* const group : {first, second}) {
        if (group)
            ReadOwned(Detail::LayoutOf<YkrCollisionGroupData>(), group);
    }
    if (parameters)
        ReadOwned(Detail::LayoutOf<YkrCollisionParameterData>(), parameters);
    return LendList(model.Computations(), &YkrCollisionCompute, count, results);
}

/// The bill of materials of a model file: its rows and, on the same count, the node references of each row.
inline YkrStatus BillOfMaterials(YkrHandle modelFile, YkrHandle /*helper*/, int /*flag*/, std::int32_t* count,
                                 YkrPDFBomElementInfoData** elements, YkrPDF3DNodesReferencesData** references) {
    PlayedEntity* const entity = model.Find(modelFile);
    if (!entity)
        return YkrStatusInvalidHandle;
    std::uint32_t length = 0;
    void* rows = nullptr;
    void* rowReferences = nullptr;
    const YkrStatus status = Played(*entity, &YkrPDFGetBOMInfo, [&](Filler& filler) {
        rows = filler.List(Detail::LayoutOf<YkrPDFBomElementInfoData>(), length);
        rowReferences = filler.ListOnCount(Detail::LayoutOf<YkrPDF3DNodesReferencesData>(), length);
    });
    *count = static_cast<std::int32_t>(length);
    *elements = static_cast<YkrPDFBomElementInfoData*>(rows);
    *references = static_cast<YkrPDF3DNodesReferencesData*>(rowReferences);
    RememberList(*elements, length);
    RememberList(*references, length);
    return status;
}

/// Gives back one list of a bill of materials.
template <class Element> YkrStatus FreeBomList(std::int32_t count, Element** elements) {
    return TakeBackList(&count, elements);
}

inline YkrStatus ListedStreams(const char* path, YkrStream3DPDFData** streams, std::int32_t* count) {
    if (!path)
        return TakeBackList(count, streams);
    return LendList(model.Documents(), &YkrGet3DPDFStreams, count, streams);
}

inline YkrStatus StreamsListedWithValue(const char* path, std::uint32_t /*value*/, YkrStream3DPDFData** streams,
                                        std::int32_t* count) {
    if (!path)
        return TakeBackList(count, streams);
    return LendList(model.Documents(), &YkrPDFGetStreams, count, streams);
}
/// @}

/// @name The rich-text reader
/// A reader reads, as it is made, a count and as many fields, each as a structure is, from where the first reader of
/// the same text began, so that a second reader of a text gives the same fields.
/// @{
inline YkrStatus CreateRichTextReader(const char* text, YkrHandle* reader) {
    if (!text)
        return kRefused;
    ReadBytes(text, std::strlen(text) + 1);
    std::deque<YkrMkpRTFFieldData> fields;
    const YkrHandle made = model.BeginReader();
    const YkrStatus status = Played(model.RichText(text), &YkrMkpRTFFieldCreate, [&](Filler& filler) {
        for (std::uint32_t count = filler.Count(); count != 0; --count)
            filler.Record(Detail::LayoutOf<YkrMkpRTFFieldData>(), &fields.emplace_back());
    });
    if (status != YkrStatusSuccess) {
        model.ForgetReader();
        return status;
    }
    model.AddReader(std::move(fields));
    *reader = made;
    return status;
}

/// The next field of a reader, or, with a null reader, takes back the texts of one.
inline YkrStatus NextRichTextField(YkrHandle reader, YkrMkpRTFFieldData* field) {
    if (!reader)
        return Get<YkrMkpRTFFieldGet>(reader, field);
    return model.NextField(reader, *field) ? YkrStatusSuccess : kRefused;
}

inline YkrStatus DeleteRichTextReader(YkrHandle reader) {
    model.DeleteReader(reader);
    return YkrStatusSuccess;
}
/// @}

/// @name Starting and ending a run
/// @{
inline YkrStatus StartRun(std::int32_t /*major*/, std::int32_t /*minor*/) {
    model.Start();
    return YkrStatusSuccess;
}
inline YkrStatus EndRun() {
    model.Stop();
    return YkrStatusSuccess;
}
inline YkrStatus IsRunning() { return model.Running() ? YkrStatusSuccess : kRefused; }
inline YkrStatus TakeMemoryCallbacks(void* (* /*allocate*/)(std::size_t size), void (* /*release*/)(void* pointer)) {
    return YkrStatusSuccess;
}
/// @}

/// @name Entry points that take a structure to create or change an entity
/// Each reads the whole structure and accepts it; a create makes a new entity, of no type that a walk knows.
/// @{
template <class Data> YkrStatus Create(const Data* data, YkrHandle* created) {
    ReadOwned(Detail::LayoutOf<Data>(), data);
    if (!model.Running())
        return kNotRunning;
    *created = model.Add(YkrEntityTypeUnknown);
    return *created ? YkrStatusSuccess : kRefused;
}
template <class Data> YkrStatus CreateIn(YkrHandle /*owner*/, const Data* data, YkrHandle* created) {
    return Create(data, created);
}
template <class Data> YkrStatus Set(YkrHandle handle, const Data* data) {
    ReadOwned(Detail::LayoutOf<Data>(), data);
    if (!model.Running())
        return kNotRunning;
    return model.Find(handle) ? YkrStatusSuccess : YkrStatusInvalidHandle;
}
template <class Data> YkrStatus Edit(const Data* data, YkrHandle handle) { return Set(handle, data); }
/// @}

inline YkrStatus GetType(YkrHandle handle, YkrEEntityType* type) {
    const PlayedEntity* const entity = model.Find(handle);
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

/// Whether a structure is one that the played SDK fills and reads.
template <class Data, class = void> inline constexpr bool kIsPlayed = false;
template <class Data>
inline constexpr bool kIsPlayed<Data, std::enable_if_t<std::is_class_v<Data>>> = Detail::kHasSizeField<Data> &&
                                                                                 sizeof(Data) <= Detail::kMaxRecordSize;

inline bool EndsWith(std::string_view name, std::string_view suffix) {
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

/// What the played SDK puts in place of an entry point of this prototype and name.
template <auto& EntryPoint, class Prototype> struct Player {
    static Prototype* For(std::string_view /*name*/) { return &Refusal<Prototype>::Refuse; }
};
template <auto& EntryPoint, class Data> struct Player<EntryPoint, YkrStatus(YkrHandle, Data*)> {
    using Structure = std::remove_const_t<Data>;
    static auto For(std::string_view name) -> YkrStatus (*)(YkrHandle, Data*) {
        if constexpr (kIsPlayed<Structure> && std::is_const_v<Data>) {
            if (EndsWith(name, "Set"))
                return &Set<Structure>;
        } else if constexpr (kIsPlayed<Structure>) {
            if (EndsWith(name, "Get"))
                return &Get<EntryPoint, Structure>;
        }
        return &Refusal<YkrStatus(YkrHandle, Data*)>::Refuse;
    }
};
template <auto& EntryPoint, class Data> struct Player<EntryPoint, YkrStatus(const Data*, YkrHandle*)> {
    static auto For(std::string_view name) -> YkrStatus (*)(const Data*, YkrHandle*) {
        if constexpr (kIsPlayed<Data>) {
            if (EndsWith(name, "Create"))
                return &Create<Data>;
        }
        return &Refusal<YkrStatus(const Data*, YkrHandle*)>::Refuse;
    }
};
template <auto& EntryPoint, class Data> struct Player<EntryPoint, YkrStatus(YkrHandle, const Data*, YkrHandle*)> {
    static auto For(std::string_view name) -> YkrStatus (*)(YkrHandle, const Data*, YkrHandle*) {
        if constexpr (kIsPlayed<Data>) {
            if (EndsWith(name, "Create"))
                return &CreateIn<Data>;
        }
        return &Refusal<YkrStatus(YkrHandle, const Data*, YkrHandle*)>::Refuse;
    }
};
template <auto& EntryPoint, class Data> struct Player<EntryPoint, YkrStatus(const Data*, YkrHandle)> {
    static auto For(std::string_view name) -> YkrStatus (*)(const Data*, YkrHandle) {
        if constexpr (kIsPlayed<Data>) {
            if (EndsWith(name, "Edit"))
                return &Edit<Data>;
        }
        return &Refusal<YkrStatus(const Data*, YkrHandle)>::Refuse;
    }
};

template <auto& EntryPoint> void Play(std::string_view name) {
    using Prototype = std::remove_pointer_t<std::remove_reference_t<decltype(EntryPoint)>>;
    EntryPoint = Player<EntryPoint, Prototype>::For(name);
}

/// An entry point as the played SDK answers it, inside which no allocation fails, so that one that fails is always the
/// library's.
template <auto& EntryPoint, class Prototype = std::remove_pointer_t<std::remove_reference_t<decltype(EntryPoint)>>>
struct Spared;
template <auto& EntryPoint, class Result, class... Parameters> struct Spared<EntryPoint, Result(Parameters...)> {
    static inline Result (*played)(Parameters...) = nullptr;

    static Result Answer(Parameters... arguments) {
        const SpareAllocations spare;
        return played(arguments...);
    }
};

template <auto& EntryPoint> void Spare() {
    Spared<EntryPoint>::played = EntryPoint;
    EntryPoint = &Spared<EntryPoint>::Answer;
}

#define YKR_PLAY(name, ...) Play<name>(#name);
#define YKR_SPARE(name, ...) Spare<name>();

/// Puts the played SDK in place of every entry point that the loaded stand-in bound.
inline void PlayEntryPoints() {
    YKR_ENTRY_POINTS(YKR_PLAY)
    YkrEntityGetType = &GetType;
    YkrAsmProductOccurrenceGetLayerList = &EntityList<YkrAsmProductOccurrenceGetLayerList, YkrAsmLayer>;
    YkrPDF3DArtworkGetViews = &EntityList<YkrPDF3DArtworkGetViews, YkrHandle>;
    YkrGet3DPDFStreams = &ListedStreams;
    YkrPDFGetStreams = &StreamsListedWithValue;
    YkrAsmPartDefinitionFeatureTreesGet = &EntityList<YkrAsmPartDefinitionFeatureTreesGet, YkrHandle>;
    YkrFRMGetSpecificNodes = &SpecificNodes;
    YkrComputeOrthoHLROnModelFile3 = &HiddenLines;
    YkrCollisionCompute = &Collisions;
    YkrPDFGetBOMInfo = &BillOfMaterials;
    YkrPDFFreeBOMInfoElementInfo = &FreeBomList<YkrPDFBomElementInfoData>;
    YkrPDFFreeBOMInfoNodesReferences = &FreeBomList<YkrPDF3DNodesReferencesData>;
    YkrDllInitialize = &StartRun;
    YkrDllTerminate = &EndRun;
    YkrDllIsInitialized = &IsRunning;
    YkrDllSetCallbacksMemory = &TakeMemoryCallbacks;
    YkrMkpRTFFieldCreate = &CreateRichTextReader;
    YkrMkpRTFFieldGet = &NextRichTextField;
    YkrMkpRTFFieldDelete = &DeleteRichTextReader;
    YKR_ENTRY_POINTS(YKR_SPARE)
}

/// The stand-in's own session, which is what a Load() finds before the played SDK takes the place of its entry points.
/// The target keeps the stand-in loaded, as something else in the process may keep the SDK, so that its session
/// outlives an Unload().
class StandInSession {
public:
    /// Keeps the loaded stand-in loaded, and takes its own entry points of the session.
    void Keep() {
        const std::string file = std::string(YKR_STANDIN_DIR) + "/" + Detail::kSdkFileName;
        if (!dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD))
            std::abort();
        initialize = YkrDllInitialize;
        terminate = YkrDllTerminate;
        isInitialized = YkrDllIsInitialized;
    }

    /// Starts or ends the stand-in's session, so that it runs exactly while the played SDK does.
    void Follow(bool running) const {
        const bool initialised = isInitialized() == YkrStatusSuccess;
        if (running && !initialised && initialize(13, 1) != YkrStatusSuccess)
            std::abort();
        if (!running && initialised && terminate() != YkrStatusSuccess)
            std::abort();
    }

private:
    decltype(YkrDllInitialize) initialize = nullptr;
    decltype(YkrDllTerminate) terminate = nullptr;
    decltype(YkrDllIsInitialized) isInitialized = nullptr;
};

inline StandInSession standInSession;

/// Sees every block that is freed, for the model.
inline void SeeAllocated(const volatile void* /*block*/, std::size_t /*size*/) {}
inline void SeeFreed(const volatile void* block) {
    if (Model::freesWatched)
        model.Freed(block);
}

/// Loads and starts the stand-in, and puts the played SDK in place of every entry point.
inline void StartPlayedSdk() {
    if (Ykr::Load(YKR_STANDIN_DIR) != YkrStatusSuccess || Ykr::Initialize() != YkrStatusSuccess)
        std::abort();
    standInSession.Keep();
    PlayEntryPoints();
    if (__sanitizer_install_malloc_and_free_hooks(&SeeAllocated, &SeeFreed) == 0)
        std::abort();
    Model::freesWatched = true;
}

/// Unloads the SDK, which goes on as it was until a Load() finds whether it kept its state.
inline void UnloadPlayedSdk() {
    Ykr::Unload();
    model.Unloaded();
}

/// Loads the stand-in again, played. An SDK that kept its state goes on with the run that was going on, as one that
/// something else in the process kept loaded does; one that lost it does not run until an Initialize() starts a new
/// run.
inline void LoadPlayedSdk(bool keptState) {
    if (!keptState)
        model.Stop();
    standInSession.Follow(model.Running());
    if (Ykr::Load(YKR_STANDIN_DIR) != YkrStatusSuccess)
        std::abort();
    PlayEntryPoints();
    model.Loaded();
}

/// Unloads the SDK and loads it again at once.
inline void ReloadPlayedSdk(bool keepsState) {
    UnloadPlayedSdk();
    LoadPlayedSdk(keepsState);
}

/// Loads the SDK if nothing is loaded, and starts a new run of it.
inline void StartPlayedSdkAfresh() {
    if (!Ykr::IsLoaded())
        LoadPlayedSdk(true);
    Ykr::Terminate();
    if (Ykr::Initialize() != YkrStatusSuccess)
        std::abort();
}

#undef YKR_PLAY
#undef YKR_SPARE

} // namespace Ykr::Fuzz
