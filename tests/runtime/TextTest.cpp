/*
 * Exercises the runtime's text and container types: strings, views that write through to a char
 * pointer, arrays, variants, the error text and the raw C array helpers. Much of it turns on what
 * a view counts. A view refers to a slot rather than a buffer, so it sees a text that was replaced
 * there, yet it also remembers the size of a buffer that it padded. The tests therefore compare
 * whole buffers, zero bytes included, replace buffers behind a view, make allocations fail and
 * remove the slot itself.
 */
#include "support/Allocations.h"
#include "support/Sdk.h"

#include <cstring>
#include <dlfcn.h>
#include <sstream>

namespace Ykr::Test {
namespace {

TEST(UTF8StringTest, NullIsNotEmptyAndZerosAreBytes) {
    UTF8String text(nullptr);
    EXPECT_EQ(text, UTF8String::Null());
    EXPECT_NE(text, UTF8String());
    EXPECT_THROW(text.at(0), std::out_of_range);
    // Growing from null differs from growing an existing text: the first call fills both
    // characters with '?', the second adds a zero byte.
    text.resize(2);
    text.resize(3);
    EXPECT_EQ(text, UTF8String("??\0", 3));
    // The pointer lies inside the string's own buffer, so the old text must stay readable until
    // the new one is made. From offset 1 it ends at the zero byte, which leaves one '?'.
    text = text.c_str() + 1;
    EXPECT_EQ(text, "?");
    EXPECT_EQ(UTF8String(UTF8String("hello"), 1, 3), "ell");
    EXPECT_THROW(UTF8String(text, 2), std::out_of_range);

    std::ostringstream stream;
    // Output stops at the zero byte, so just 'a' arrives. The null string comes last because it
    // sets badbit, after which the stream takes no more output.
    stream << UTF8String("a\0b", 3) << UTF8String::Null();
    EXPECT_EQ(stream.str(), "a");
    EXPECT_TRUE(stream.bad());
}

/// A caller links to each constructor that the interface lists by its own symbol, none of them a default argument.
TEST(ExportsTest, EachListedConstructorHasASymbolOfItsOwn) {
    // In these Itanium ABI names a final j is one unsigned int parameter, jj two, v none and i an
    // int. If the size were a default argument, the form with a single j would not exist and dlsym
    // would return null for it.
    for (const char* symbol :
         {"_ZN3Ykr10UTF8StringC1ERKS0_j", "_ZN3Ykr10UTF8StringC1ERKS0_jj", "_ZN3Ykr5ErrorC1Ev", "_ZN3Ykr5ErrorC1Ei"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, symbol), nullptr) << symbol;
}

TEST(UTF8StringTest, SubstringsRunToTheEndOrForAtMostTheirSize) {
    const UTF8String hello("hello");
    EXPECT_EQ(UTF8String(hello, 1), "ello");
    // A start equal to the length is valid and gives the empty text, while 6 throws. A size that
    // is too large is cut: 9 from offset 3 yields the two characters left.
    EXPECT_EQ(UTF8String(hello, 5), "");
    EXPECT_EQ(UTF8String(hello, 3, 9), "lo");
    EXPECT_THROW(UTF8String(hello, 6), std::out_of_range);
}

TEST(UTF8StringRefTest, WritesThroughAlsoFromItsOwnText) {
    char* field = nullptr;
    UTF8StringRef view(field);
    view = "hello";
    // The source points into the very buffer that the assignment replaces, so it has to be read
    // before that buffer is given up. The same holds for the two characters taken from 'ello'
    // below, which make 'll'.
    view = view.c_str() + 1;
    EXPECT_STREQ(field, "ello");
    view = UTF8String(view.c_str() + 1, 2);
    EXPECT_STREQ(field, "ll");
    view = "";
    EXPECT_EQ(field, nullptr);
}

/// A view counts the bytes of its buffer, the terminator included; its size is one less. What it writes, padding
/// included, it keeps counting, whatever zero bytes the buffer holds.
TEST(UTF8StringRefTest, CountsTheBytesOfTheBufferThatItMade) {
    const struct {
        const char* change;
        const char* before; ///< The field's text; null for a null field.
        std::function<void(UTF8StringRef& view)> apply;
        std::string after; ///< The whole buffer, its terminator included; empty for a null field.
    } cases[] = {
        {"resize(3) of a null field", nullptr, [](UTF8StringRef& view) { view.resize(3); }, std::string(4, '\0')},
        {"a null field filled up to its size", nullptr,
         [](UTF8StringRef& view) {
             view.resize(3);
             for (unsigned int index = 0; index < view.size(); ++index)
                 view[index] = static_cast<char>('a' + index);
         },
         std::string("abc\0", 4)},
        {"resize(7)", "hello", [](UTF8StringRef& view) { view.resize(7); }, std::string("hello\0\0\0", 8)},
        {"resize(7) and a write to back()", "hello",
         [](UTF8StringRef& view) {
             // Index 5 stays zero and '!' goes to index 6, the last of the seven counted bytes. A
             // count that stopped at the first zero byte would overwrite the 'o' instead.
             view.resize(7);
             view.back() = '!';
         },
         std::string("hello\0!\0", 8)},
        {"resize(2)", "hello", [](UTF8StringRef& view) { view.resize(2); }, std::string("he\0", 3)},
        {"'abc' into a null field", nullptr, [](UTF8StringRef& view) { view = "abc"; }, std::string("abc\0", 4)},
        {"the string 'ab'", "hello", [](UTF8StringRef& view) { view = UTF8String("ab"); }, std::string("ab\0", 3)},
        {"a string with a zero byte", "hello", [](UTF8StringRef& view) { view = UTF8String("a\0b", 3); },
         std::string("a\0b\0", 4)},
        {"a zero byte written through the view", "hello", [](UTF8StringRef& view) { view[1] = '\0'; },
         std::string("h\0llo\0", 6)},
        {"a view that counts its padding", "hello",
         [](UTF8StringRef& view) {
             char* padded = nullptr;
             UTF8StringRef other(padded);
             other = "xy";
             other.resize(4);
             // Assigning a named view copies by its count, so both padding bytes come along.
             // Clearing the other view afterwards must not disturb the copy.
             view = other;
             other.clear();
         },
         std::string("xy\0\0\0", 5)},
        {"a view of the empty text", "hello",
         [](UTF8StringRef& view) {
             char* empty = SdkText("");
             const UTF8StringRef other(empty);
             view = other;
             Free(empty);
         },
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        char* field = test.before ? SdkText(test.before) : nullptr;
        UTF8StringRef view(field);
        test.apply(view);
        // The terminator is not part of the size: the four expected bytes of 'abc' give 3, and a
        // null field gives 0.
        const unsigned int size = test.after.empty() ? 0 : static_cast<unsigned int>(test.after.size() - 1);
        EXPECT_EQ(view.size(), size);
        EXPECT_EQ(field ? std::string(field, size + 1) : "", test.after);
        if (field) {
            EXPECT_EQ(view.at(size), '\0');
            if (size != 0) {
                EXPECT_EQ(std::as_const(view).back(), test.after[size - 1]);
            }
        }
        EXPECT_EQ(OutOfRangeMessage([&] { view.at(size + 1); }), "Out of range");

        // A view built anew counts the text up to its first zero byte; one moved to keeps the count.
        EXPECT_EQ(UTF8StringRef(field).size(), field ? std::strlen(field) : 0);
        const UTF8StringRef moved(std::move(view));
        EXPECT_EQ(moved.size(), size);
        Free(field);
    }
}

TEST(UTF8StringRefTest, RunningOutOfMemoryLeavesTheTextAndItsCount) {
    const std::function<void(UTF8StringRef & view)> writes[] = {
        [](UTF8StringRef& view) { view.resize(7); },
        [](UTF8StringRef& view) { view = UTF8String("a\0b", 3); },
        [](UTF8StringRef& view) { view[1] = '\0'; },
    };
    for (const auto& write : writes) {
        char* field = SdkText("hello");
        UTF8StringRef view(field);
        const char* const buffer = field;
        // The result must be above zero, so even the write that stores a single zero byte, without
        // changing the size, has to meet a failing allocation.
        EXPECT_GT(FailEachAllocation([&] {
                      try {
                          write(view);
                      } catch (const std::bad_alloc&) {
                          EXPECT_EQ(field, buffer);
                          EXPECT_STREQ(field, "hello");
                          EXPECT_EQ(view.size(), 5U);
                          // Rethrowing lets the helper see that the attempt failed; swallowed
                          // here, it would look like a write that succeeded.
                          throw;
                      }
                  }),
                  0U);
        // The write has gone through by now, and the count reaches past the first zero byte: 7
        // against 5, 3 against 1 and 5 against 1.
        EXPECT_GT(view.size(), std::strlen(field));
        Free(field);
    }
}

/// Every kind of text view, each on a field that holds "hello": one that a caller builds on a field of its own, and
/// each that the library hands out.
struct TextOwners {
    TextOwners() {
        table.SetSize(1, 1);
        table.Text(0, 0) = "hello";
        value.AsString() = "hello";
    }
    ~TextOwners() { Free(field); }

    // The row points at arrays local to this function, so the returned handle must not depend on
    // them.
    static YkrHandle SeedRow() {
        char hello[] = "hello";
        char* texts[] = {hello};
        YkrMDFCFDraftingRowData row;
        row.TextCount = 1;
        row.TextsInBoxes = texts;
        return Seed(row);
    }

    char* field = SdkText("hello");
    UTF8StringArray names = ArrayOf<UTF8StringArray>("hello");
    MD::FCF::DraftingRow fetched{SeedRow()};
    Variant value{Variant::String};
    PDF::DataTable table{PDF::Document()};
};

/// Runs with an allocator that hands a freed buffer out again at once, as AddressSanitizer does without its
/// quarantine. A view keeps the count of a buffer that it padded or whose bytes it handed out; another path then frees
/// that buffer and a shorter text comes at the same address. The view must count that text as a view built anew on the
/// field would, and read and write inside it.
using ReusedAddressTest = SdkTest;

TEST_F(ReusedAddressTest, AViewCountsTheTextThatCameWhereItsBufferWas) {
    // Replaces the text through further views of the same slot: one clears it, giving up the
    // buffer, and the next stores the shorter text. The view under test takes no part in this.
    const auto anotherView = [](UTF8StringRef (*make)(TextOwners & owners)) {
        return [make](TextOwners& owners) {
            make(owners).clear();
            make(owners) = "ab";
        };
    };
    const struct {
        const char* view;
        UTF8StringRef (*make)(TextOwners& owners);
        const char* path;
        std::function<void(TextOwners& owners)> replace;
        const char* replaced;
    } cases[] = {
        {"a view on a field of the caller's", [](TextOwners& owners) { return UTF8StringRef(owners.field); },
         "the caller freeing it and storing another",
         [](TextOwners& owners) {
             Free(owners.field);
             owners.field = SdkText("ab");
         },
         "ab"},
        {"UTF8StringArray::operator[]", [](TextOwners& owners) { return owners.names[0]; }, "another view",
         anotherView([](TextOwners& owners) { return owners.names[0]; }), "ab"},
        {"UTF8StringArray::at", [](TextOwners& owners) { return owners.names.at(0); }, "another view",
         anotherView([](TextOwners& owners) { return owners.names.at(0); }), "ab"},
        {"UTF8StringArray::operator[] of a fetched structure",
         [](TextOwners& owners) { return owners.fetched.GetTextsInBoxes()[0]; }, "another view",
         anotherView([](TextOwners& owners) { return owners.fetched.GetTextsInBoxes()[0]; }), "ab"},
        {"Variant::AsString", [](TextOwners& owners) { return owners.value.AsString(); }, "copy assignments",
         [](TextOwners& owners) {
             // Assigning a variant without text first takes the old text away before the copy of
             // 'ab' comes in.
             const Variant none(Variant::String);
             Variant ab(Variant::String);
             ab.AsString() = "ab";
             owners.value = none;
             owners.value = ab;
         },
         "ab"},
        {"PDF::DataTable::Text", [](TextOwners& owners) { return owners.table.Text(0, 0); }, "another view",
         anotherView([](TextOwners& owners) { return owners.table.Text(0, 0); }), "ab"},
    };
    // Two ways to make a view keep a count. Storing 'h' over 'h' changes no text, but the
    // non-const front() hands out a writable byte.
    const struct {
        const char* how;
        void (*keep)(UTF8StringRef& view);
    } counts[] = {
        {"padded", [](UTF8StringRef& view) { view.resize(7); }},
        {"with a byte handed out", [](UTF8StringRef& view) { view.front() = 'h'; }},
    };
    for (const auto& test : cases) {
        for (const auto& count : counts) {
            SCOPED_TRACE(std::string(test.view) + ", " + count.how + ", then " + test.path);
            TextOwners owners;
            UTF8StringRef kept = test.make(owners);
            count.keep(kept);
            const char* const buffer = kept.c_str();
            {
                // The scope ends with the replacement, so the later resize runs without this
                // guard. The sizes differ otherwise: 'ab' needs 3 bytes where the padded buffer
                // took 8.
                const AllocationsInTheSizeOf sameSize(buffer);
                // The first pass must run unconditionally, because the view still shows the old
                // buffer then and the address test alone would end the loop at once.
                for (int attempt = 0; attempt < 4 && (attempt == 0 || kept.c_str() != buffer); ++attempt)
                    test.replace(owners);
            }
            // Without the same address the checks below would prove nothing about reuse, so the
            // test stops here.
            ASSERT_EQ(kept.c_str(), buffer) << "the allocator did not give the freed buffer out again";

            const std::string replaced = test.replaced;
            const auto size = static_cast<unsigned int>(replaced.size());
            // The remembered 7 or 5 must give way to 2 although the address is unchanged, so an
            // equal address is not enough to keep a count.
            EXPECT_EQ(kept.size(), size);
            EXPECT_EQ(UTF8String(kept), replaced.c_str());
            EXPECT_EQ(std::as_const(kept).at(size), '\0');
            EXPECT_EQ(OutOfRangeMessage([&] { std::as_const(kept).at(size + 1); }), "Out of range");
            kept.resize(7);
            kept.back() = '!';
            // A newly made view shows that the write reached the owner: 'ab', four zeros, '!' at
            // index 6 and the terminator make 8 bytes.
            EXPECT_EQ(std::string(test.make(owners).c_str(), 8), replaced + std::string(6 - size, '\0') + "!" + '\0');
        }
    }
}

TEST(UTF8StringRefTest, AViewWhoseSlotIsGoneReadsNoTextAndRefusesWrites) {
    UTF8StringArray names = ArrayOf<UTF8StringArray>("alpha", "beta");
    PDF::DataTable table{PDF::Document()};
    table.SetSize(2, 1);
    table.Text(1, 0) = "beta";
    struct Case {
        const char* view;
        UTF8StringRef kept;
        std::function<void()> shrink;
    } cases[] = {
        {"an element of an array", names[1], [&] { names.resize(1); }},
        {"a cell of a table", table.Text(1, 0), [&] { table.SetSize(1, 1); }},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.view);
        test.shrink();
        EXPECT_EQ(test.kept.c_str(), nullptr);
        EXPECT_EQ(test.kept.size(), 0U);
        // A null field in a slot that exists accepts a write by allocating. Here the slot itself
        // is gone, so the same assignment throws.
        EXPECT_EQ(OutOfRangeMessage([&] { test.kept = "gamma"; }), "Out of range");
        EXPECT_EQ(OutOfRangeMessage([&] { test.kept.at(0); }), "Out of range");
    }
}

TEST(UTF8StringArrayTest, TemporariesCopyNamedViewsSwapAndCopiesAreDeep) {
    UTF8StringArray names;
    names.resize(2);
    names.resize(3);
    EXPECT_TRUE(std::as_const(names)[1].is_null());
    names[1] = "b";
    names[0] = names[1];
    const UTF8StringArray copy = names;
    UTF8StringRef first = names[0];
    // Assigning a temporary view to a named one swaps the slots they refer to and copies no text,
    // unlike the line that assigns one temporary to another. So first now stands for slot 1, and
    // the next line changes names[1] while names[0] stays 'b'.
    first = names[1];
    first = "changed";
    EXPECT_EQ(std::as_const(names)[0], "b");
    EXPECT_EQ(std::as_const(names)[1], "changed");
    EXPECT_EQ(copy[1], "b");
    EXPECT_EQ(copy[2], "");
}

TEST(PlainArrayTest, KeepsThePrefixAndStopsAtTheCount) {
    auto numbers = ArrayOf<LongArray>(1, 2);
    numbers.resize(3);
    // The source lies inside the array being assigned: 1, 2, 0 taken from index 1 gives 2, 0.
    numbers.assign(&numbers[1], 2);
    EXPECT_THAT(ValuesIn(numbers), testing::ElementsAre(2, 0));
    EXPECT_EQ(OutOfRangeMessage([&] { numbers.at(2); }), "Out of range");
    // A null source empties the array, whatever count comes with it.
    numbers.assign(nullptr, 5);
    EXPECT_EQ(numbers.size(), 0U);

    CharArray characters;
    EXPECT_EQ(characters.ToUTF8String(), "");
    characters.assign("abc", 2);
    EXPECT_EQ(characters.ToUTF8String(), "ab");
}

TEST(VariantTest, OwnsItsText) {
    Variant text(Variant::String);
    text.AsString() = "one";
    Variant copy(Variant::Int32);
    // The assignment takes over the type as well: copy starts as Int32 and then reports 4, as a
    // String variant does.
    copy = text;
    text.AsString() = "two";
    EXPECT_EQ(copy.GetType(), 4);
    EXPECT_EQ(std::as_const(copy).AsString(), "one");
}

TEST(VariantTest, AViewOfItsTextStaysOnItThroughACopyAssignment) {
    Variant value(Variant::String);
    UTF8StringRef view = value.AsString();
    view = "before";
    Variant other(Variant::String);
    other.AsString() = "after";

    // The view follows the variant, not its old buffer. The copy is deep, so writing through the
    // view afterwards leaves other at 'after'.
    value = other;
    EXPECT_EQ(UTF8String(view), "after");
    view = "written";
    EXPECT_EQ(std::as_const(value).AsString(), "written");
    EXPECT_EQ(std::as_const(other).AsString(), "after");

    const Variant taken(std::move(value)); // A moved-from variant may still be assigned to.
    value = other;
    EXPECT_EQ(std::as_const(value).AsString(), "after");
}

TEST(ErrorTest, HoldsTheTextOfAnyStatus) {
    EXPECT_STREQ(Error().what(), "Error -1");
    // The lowest 32-bit value gives the longest text: 17 characters, or 18 bytes with the
    // terminator.
    EXPECT_STREQ(Error(INT32_MIN).what(), "Error -2147483648");
}

TEST(MemoryTest, RawArraysGrowWithZerosAndEmptyTextsBecomeNull) {
    YkrVector3dData* points = nullptr;
    unsigned int count = 0;
    ResizeCArray(points, count, 2);
    EXPECT_EQ(points[1].StructSize, 0);
    // The count is used again for the texts below, so it must be zero before it is paired with
    // their null pointer.
    ResizeCArray(points, count, 0);
    EXPECT_EQ(points, nullptr);

    char** texts = nullptr;
    const char* const given[] = {"ab", ""};
    CopyCStringArray(texts, count, given, 2);
    EXPECT_EQ(texts[1], nullptr);
    const char* const buffer = texts[0];
    // The new text is as long as the old one, so it goes into the same buffer and the address
    // stays the same.
    CopyCString(texts[0], "cd");
    EXPECT_EQ(texts[0], buffer);
    EXPECT_STREQ(texts[0], "cd");
    CopyCStringArray(texts, count, nullptr, 0);
    EXPECT_EQ(count, 0U);
}

} // namespace
} // namespace Ykr::Test
