/*
 * Runs one set of checks over any wrapper class, knowing it only through the function pointers and
 * the Layout of its ClassCase. FillBuffers() writes sample contents straight into a wrapper's
 * structure, and Flatten() turns a structure with all it owns into a string, so that two wrappers
 * can be compared without their addresses. Subject owns one wrapper and ties these together. The
 * tests build Subjects, then copy, move, commit or fetch them and compare contents, handles and
 * statuses.
 */
#include "support/Contract.h"

#include "support/Allocations.h"

#include <algorithm>
#include <cstring>
#include <cxxabi.h>

namespace Ykr::Test {
namespace {

using Detail::Buffer;
using Detail::Layout;

// More than one, so that a wrong step from one element to the next shows.
constexpr std::uint32_t kSampleLength = 2;

// The caller vouches for the type: the offset comes from a Layout, and nothing checks that a Field
// lies there.
template <class Field> Field& FieldOf(void* record, std::size_t offset) {
    return *reinterpret_cast<Field*>(static_cast<char*>(record) + offset);
}

std::uint16_t SizeFieldAt(const void* record, std::size_t offset) {
    std::uint16_t size{};
    std::memcpy(&size, static_cast<const char*>(record) + offset, sizeof size);
    return size;
}

// Has to agree with what SampleBuffer() builds, since Flatten() walks this many elements without
// reading the record's count. A grid gives 2 * 2 = 4, rows give 2, the number of row pointers.
std::size_t SampleLength(const Buffer& buffer) {
    if (buffer.kind == Buffer::Kind::Record)
        return 1;
    return buffer.kind == Buffer::Kind::Grid ? kSampleLength * kSampleLength : kSampleLength;
}

// Declared ahead because it calls SampleBuffer(), which calls SampleElements(), which comes back
// here for the buffers inside each element. Texts and layouts without buffers end the recursion.
void FillBuffers(const Layout& layout, void* record);

void* SampleElements(const Layout& element, std::size_t length) {
    auto* const elements = static_cast<char*>(Allocate(length * element.size));
    for (std::size_t index = 0; index < length; ++index) {
        // The defaults are copied bytewise first, so that fields other than buffers hold what a
        // new record has. Any buffer pointers among them are then overwritten.
        void* const added = std::memcpy(elements + index * element.size, element.defaults, element.size);
        FillBuffers(element, added);
    }
    return elements;
}

// Returns the new buffer for the caller to store, and writes the matching count, extent or tag
// into the record itself, so that whoever copies or releases the record finds the right length.
void* SampleBuffer(const Buffer& buffer, void* record) {
    if (buffer.kind == Buffer::Kind::Text)
        return SdkText("sample");
    if (buffer.kind == Buffer::Kind::Datum) {
        // For a datum, the count offset leads to a type tag. It is stepped up from its present
        // value until datumSize() reports a text, so the buffer's type must have such a tag at or
        // above that value.
        auto& tag = FieldOf<std::uint32_t>(record, buffer.count);
        while (buffer.datumSize(tag) != YkrTextDatum)
            ++tag;
        return SdkText("sample");
    }
    if (buffer.kind != Buffer::Kind::Record)
        FieldOf<std::uint32_t>(record, buffer.count) = kSampleLength;
    if (buffer.kind == Buffer::Kind::Grid)
        FieldOf<std::uint32_t>(record, buffer.extent) = kSampleLength;
    if (buffer.kind != Buffer::Kind::Rows)
        return SampleElements(*buffer.element, SampleLength(buffer));
    // Here the extent offset leads to a pointer to the row lengths, not to a number. That pointer
    // must already lead to room for two lengths when the rows are reached, so the layout has to
    // list that buffer first.
    std::fill_n(FieldOf<std::uint32_t*>(record, buffer.extent), kSampleLength, kSampleLength);
    return SdkArray({SampleElements(*buffer.element, kSampleLength), SampleElements(*buffer.element, kSampleLength)});
}

/// Gives every buffer of a record with default contents something to hold, at every depth.
void FillBuffers(const Layout& layout, void* record) {
    for (const Buffer& buffer : layout) {
        // Overwrites the pointer without releasing what it held, so the record must own nothing in
        // these buffers beforehand.
        if (!buffer.uncopied)
            FieldOf<void*>(record, buffer.pointer) = SampleBuffer(buffer, record);
    }
}

/// Writes a pattern over every byte of a record that is neither a pointer, a count nor its leading size field, so that
/// a field that is copied where it should be swapped shows.
void ScribbleOverValues(const Layout& layout, void* record) {
    // One flag for each byte of the record. What no buffer claims gets the pattern, padding
    // included, which is fine because Flatten() compares whole records bytewise.
    std::vector<bool> kept(layout.size, false);
    const auto keep = [&](std::size_t offset, std::size_t size) { std::fill_n(kept.begin() + offset, size, true); };
    if (layout.hasSizeField)
        keep(0, sizeof(std::uint16_t));
    for (const Buffer& buffer : layout) {
        keep(buffer.pointer, sizeof(void*));
        // A text ends at its terminator and has no count to keep. Changing any other count or tag
        // would make the library walk or release the buffer wrongly.
        if (buffer.kind != Buffer::Kind::Text)
            keep(buffer.count, sizeof(std::uint32_t));
        if (buffer.kind == Buffer::Kind::Grid)
            keep(buffer.extent, sizeof(std::uint32_t));
    }
    for (std::size_t offset = 0; offset < layout.size; ++offset) {
        if (!kept[offset])
            static_cast<unsigned char*>(record)[offset] = 0x5A;
    }
}

/// The bytes of a filled record and of all that it owns, without the addresses.
std::string Flatten(const Layout& layout, void* record) {
    // Begins with the raw record, so plain values, counts and size fields are all compared. Each
    // pointer in it is then replaced by a run of plus signs if it owns something or minus signs if
    // null, and the owned contents are appended in layout order.
    std::string bytes(static_cast<char*>(record), layout.size);
    for (const Buffer& buffer : layout) {
        auto* const owned = FieldOf<char*>(record, buffer.pointer);
        bytes.replace(buffer.pointer, sizeof(void*), sizeof(void*), owned ? '+' : '-');
        if (!owned)
            continue;
        // Texts and datums have no element layout and are read up to their terminator, which holds
        // for the text datum that SampleBuffer() chooses.
        if (!buffer.element) {
            bytes += owned;
            continue;
        }
        for (std::size_t index = 0; index < SampleLength(buffer); ++index) {
            // For rows, the owned block holds pointers, so each step follows one and flattens the
            // element at its start. Otherwise the elements lie side by side.
            bytes += Flatten(*buffer.element, buffer.kind == Buffer::Kind::Rows
                                                  ? FieldOf<char*>(owned, index * sizeof(void*))
                                                  : owned + index * buffer.element->size);
        }
    }
    return bytes;
}

/// One wrapper of the class under test.
class Subject {
public:
    // Takes ownership of the wrapper and destroys it through the case's own function, as the
    // erased pointer does not know its type.
    Subject(const ClassCase& described, void* made) : tested(described), wrapper(made, described.destroy) {}

    static Subject Filled(const ClassCase& tested) {
        Subject subject(tested, tested.make());
        // What the default constructor allocated is released first, since FillBuffers() would
        // overwrite the pointers and leak it.
        Detail::ReleaseRecord(tested.structure().layout, subject.Data());
        FillBuffers(tested.structure().layout, subject.Data());
        return subject;
    }

    void* Get() const { return wrapper.get(); }
    // Only for entity cases: a value class has no AbstractEntity to reach.
    AbstractEntity* operator->() const { return static_cast<AbstractEntity*>(Get()); }
    void* Data() const { return StructureAddress(Get(), tested.fromHandle != nullptr); }
    std::string Contents() const { return ContentsOf(tested, Get()); }

    static std::string ContentsOf(const ClassCase& tested, const void* wrapper) {
        return Flatten(tested.structure().layout, StructureAddress(wrapper, tested.fromHandle != nullptr));
    }

private:
    // Held by reference, so the case must outlive the Subject.
    const ClassCase& tested;
    std::unique_ptr<void, void (*)(void* wrapper)> wrapper;
};

void ExpectDefaultSizeFields(const ClassCase& tested) {
    const Layout& layout = tested.structure().layout;
    const Subject subject(tested, tested.make());
    if (layout.hasSizeField) {
        EXPECT_EQ(SizeFieldAt(subject.Data(), 0), tested.sizeStaysZero ? 0 : layout.size);
    }
    for (const SizeField& nested : tested.nestedSizes)
        EXPECT_EQ(SizeFieldAt(subject.Data(), nested.offset), nested.size) << "at offset " << nested.offset;
}

/// The sanitizers see a buffer that is shared, or that is left behind, when the source dies first.
void ExpectIndependentCopies(const ClassCase& tested) {
    // On the heap so that it can be destroyed before the copies are looked at.
    auto source = std::make_unique<Subject>(Subject::Filled(tested));
    const std::string contents = source->Contents();
    std::vector<Subject> copies;
    if (tested.copy) {
        copies.emplace_back(tested, tested.copy(source->Get()));
        // Assigns onto a wrapper that already owns buffers, so that the old ones have to be
        // released.
        copies.push_back(Subject::Filled(tested));
        tested.assign(copies.back().Get(), source->Get());
        // Copies again with each allocation failing in turn; a half-made copy must free what it
        // already had.
        FailEachAllocation([&] { Subject(tested, tested.copy(source->Get())); });
    }
    // Comes last, because the source may no longer hold its contents after a move.
    copies.emplace_back(tested, tested.move(source->Get()));
    source.reset();
    for (const Subject& copy : copies)
        EXPECT_EQ(copy.Contents(), contents);
}

bool Fetches(Kind kind) { return kind != Kind::LocalOnly && kind != Kind::CreateOnly; }
bool Creates(Kind kind) { return kind == Kind::CreateOnly || kind == Kind::Creatable || kind == Kind::Editable; }
bool Modifies(Kind kind) { return kind == Kind::Settable || kind == Kind::Editable; }

/// What Commit() gives where the class can do what is asked (`able`), where it can only do the other, and otherwise.
YkrStatus CommitStatus(Kind kind, bool able) {
    // A Creatable class commits a new entity with success, but gives an invalid handle status for
    // a fetched one, which it cannot modify. A ReadOnly class can do neither, and succeeds both
    // times.
    return able || (!Creates(kind) && !Modifies(kind)) ? YkrStatusSuccess : YkrStatusInvalidHandle;
}

} // namespace

TEST_P(ValueContract, StartsWithItsSizeField) { ExpectDefaultSizeFields(GetParam()); }

TEST_P(ValueContract, CopiesAreIndependent) { ExpectIndependentCopies(GetParam()); }

TEST_P(EntityContract, StartsWithoutAHandle) {
    ExpectDefaultSizeFields(GetParam());
    const Subject entity(GetParam(), GetParam().make());
    EXPECT_EQ(entity->GetId(), nullptr);
    EXPECT_EQ(entity->GetStatus(), YkrStatusSuccess);
    EXPECT_FALSE(GetParam().usable(entity.Get()));
    // Without a handle, only the kinds that really fetch have something to complain about.
    EXPECT_EQ(entity->Fetch(), Fetches(GetParam().kind) ? YkrStatusInvalidHandle : YkrStatusSuccess);
}

TEST_P(EntityContract, CopiesAreIndependent) { ExpectIndependentCopies(GetParam()); }

TEST_P(EntityContract, MakesTheRoundTripOfItsKind) {
    const ClassCase& tested = GetParam();
    const Subject sent = Subject::Filled(tested);
    EXPECT_EQ(sent->Commit(), CommitStatus(tested.kind, Creates(tested.kind)));
    ASSERT_EQ(sent->GetId() != nullptr, Creates(tested.kind));
    EXPECT_EQ(tested.usable(sent.Get()), Creates(tested.kind));

    const YkrHandle handle =
        sent->GetId() ? sent->GetId() : SeedRecord(nullptr, YkrEEntityType{1}, tested.structure(), sent.Data());
    const Subject received(tested, tested.fromHandle(handle));
    EXPECT_EQ(received->GetStatus(), YkrStatusSuccess);
    EXPECT_TRUE(tested.usable(received.Get()));
    EXPECT_TRUE(received->HasOwnership());
    // The other kinds do not read the structure back, so their contents are not expected to match.
    if (Fetches(tested.kind)) {
        EXPECT_EQ(received.Contents(), sent.Contents());
    }
    EXPECT_EQ(received->Commit(), CommitStatus(tested.kind, Modifies(tested.kind)));
    EXPECT_EQ(received->Fetch(), YkrStatusSuccess);
    if (Fetches(tested.kind) && tested.assign) { // What was fetched goes back to the SDK first: see TearDown.
        const Subject source = Subject::Filled(tested);
        tested.assign(received.Get(), source.Get());
        EXPECT_EQ(received.Contents(), source.Contents());
    }
}

/// Runs a check with a wrapper on a cell that is not its own, to which a wrapper of the class with contents in every
/// field was copy-assigned, and with the wrapper that shows that cell's handle.
using OnBorrowedCell = std::function<void(
    const void* filled, const std::function<void(void* borrowed, const AbstractEntity& cellOwner)>& check)>;

/// A move into a wrapper on a cell that is not its own, from one on a handle of its own, swaps the handles through the
/// cells and the structures whole.
void ExpectAMoveToSwapWhole(const ClassCase& tested, const OnBorrowedCell& onBorrowedCell) {
    const Subject filled = Subject::Filled(tested);
    // Done after filling, so that the plain values differ from the defaults on the other side of
    // the move and a swap can be told from a copy.
    ScribbleOverValues(tested.structure().layout, filled.Data());
    const Subject defaults(tested, tested.make());
    const YkrHandle handle = SeedRecord(nullptr, YkrEEntityType{1}, tested.structure(), defaults.Data());
    const Subject owned(tested, tested.fromHandle(handle));
    onBorrowedCell(filled.Get(), [&](void* borrowed, const AbstractEntity& cellOwner) {
        // Both handles and both contents have to be noted before the move, which exchanges them.
        const YkrHandle borrowedHandle = static_cast<AbstractEntity*>(borrowed)->GetId();
        const std::string borrowedContents = Subject::ContentsOf(tested, borrowed);
        const std::string ownedContents = owned.Contents();
        tested.moveAssign(borrowed, owned.Get());
        // The owner was not touched itself: it sees the new handle only if the move wrote through
        // the shared cell.
        EXPECT_EQ(cellOwner.GetId(), handle);
        EXPECT_EQ(owned->GetId(), borrowedHandle);
        EXPECT_EQ(Subject::ContentsOf(tested, borrowed), ownedContents);
        EXPECT_EQ(owned.Contents(), borrowedContents);
    });
}

TEST_P(EntityContract, AMoveIntoAnElementSwapsTheHandlesAndTheWholeStructures) {
    const ClassCase& tested = GetParam();
    if (!tested.withElement)
        GTEST_SKIP() << "move-only";
    ExpectAMoveToSwapWhole(tested, [&](const void* filled, const auto& check) {
        // The element's cell is its array's slot.
        tested.withElement(filled, [&](void* element) { check(element, *static_cast<AbstractEntity*>(element)); });
    });
}

TEST_P(EntityContract, AMoveIntoAConversionSwapsTheHandlesThroughTheSharedCellAndTheWholeStructures) {
    const ClassCase& tested = GetParam();
    if (tested.conversions.empty())
        GTEST_SKIP() << "no conversion gives this class";
    for (const Conversion& conversion : tested.conversions) {
        SCOPED_TRACE(conversion.name);
        ExpectAMoveToSwapWhole(tested, [&](const void* filled, const auto& check) { conversion.run(filled, check); });
    }
}

// Not every module has classes of both kinds.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ValueContract);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EntityContract);

void PrintTo(const ClassCase& tested, std::ostream* stream) {
    // __cxa_demangle() returns a malloc'ed string, so it is given back with free, not delete.
    const std::unique_ptr<char, void (*)(void* pointer)> name(
        abi::__cxa_demangle(tested.mangledName, nullptr, nullptr, nullptr), std::free);
    *stream << name.get();
}

// Test names may hold only letters, digits and underscores, so Ykr::Topo::Shell becomes TopoShell.
// The name must start with the Ykr:: prefix, whose five characters are cut off unchecked.
std::string ClassName(const testing::TestParamInfo<ClassCase>& info) {
    std::string name = testing::PrintToString(info.param).substr(std::strlen("Ykr::"));
    name.erase(std::remove(name.begin(), name.end(), ':'), name.end());
    return name;
}

} // namespace Ykr::Test
