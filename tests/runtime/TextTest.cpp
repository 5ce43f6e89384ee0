#include "support/Sdk.h"

#include <dlfcn.h>
#include <sstream>

namespace Ykr::Test {
namespace {

TEST(UTF8StringTest, NullIsNotEmptyAndZerosAreBytes) {
    UTF8String text(nullptr);
    EXPECT_EQ(text, UTF8String::Null());
    EXPECT_NE(text, UTF8String());
    EXPECT_THROW(text.at(0), std::out_of_range);
    text.resize(2);
    text.resize(3);
    EXPECT_EQ(text, UTF8String("??\0", 3));
    text = text.c_str() + 1;
    EXPECT_EQ(text, "?");
    EXPECT_EQ(UTF8String(UTF8String("hello"), 1, 3), "ell");
    EXPECT_THROW(UTF8String(text, 2), std::out_of_range);

    std::ostringstream stream;
    stream << UTF8String("a\0b", 3) << UTF8String::Null();
    EXPECT_EQ(stream.str(), "a");
    EXPECT_TRUE(stream.bad());
}

/// A caller links to each constructor that the interface lists by its own symbol, none of them a default argument.
TEST(ExportsTest, EachListedConstructorHasASymbolOfItsOwn) {
    for (const char* symbol :
         {"_ZN3Ykr10UTF8StringC1ERKS0_j", "_ZN3Ykr10UTF8StringC1ERKS0_jj", "_ZN3Ykr5ErrorC1Ev", "_ZN3Ykr5ErrorC1Ei"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, symbol), nullptr) << symbol;
}

TEST(UTF8StringTest, SubstringsRunToTheEndOrForAtMostTheirSize) {
    const UTF8String hello("hello");
    EXPECT_EQ(UTF8String(hello, 1), "ello");
    EXPECT_EQ(UTF8String(hello, 5), "");
    EXPECT_EQ(UTF8String(hello, 3, 9), "lo");
    EXPECT_THROW(UTF8String(hello, 6), std::out_of_range);
}

TEST(UTF8StringRefTest, WritesThroughAlsoFromItsOwnText) {
    char* field = nullptr;
    UTF8StringRef view(field);
    view = "hello";
    view = view.c_str() + 1;
    EXPECT_STREQ(field, "ello");
    view.resize(2);
    EXPECT_STREQ(field, "el");
    view.resize(4);
    EXPECT_EQ(std::string(field, 5), std::string("el\0\0\0", 5));
    EXPECT_EQ(view.size(), 2U) << "the text ends at its first zero byte";
    EXPECT_EQ(view.at(2), '\0');
    EXPECT_EQ(OutOfRangeMessage([&] { view.at(3); }), "Out of range");
    view = "";
    EXPECT_EQ(field, nullptr);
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
    numbers.assign(&numbers[1], 2);
    EXPECT_THAT(ValuesIn(numbers), testing::ElementsAre(2, 0));
    EXPECT_EQ(OutOfRangeMessage([&] { numbers.at(2); }), "Out of range");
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
    EXPECT_STREQ(Error(INT32_MIN).what(), "Error -2147483648");
}

TEST(MemoryTest, RawArraysGrowWithZerosAndEmptyTextsBecomeNull) {
    YkrVector3dData* points = nullptr;
    unsigned int count = 0;
    ResizeCArray(points, count, 2);
    EXPECT_EQ(points[1].StructSize, 0);
    ResizeCArray(points, count, 0);
    EXPECT_EQ(points, nullptr);

    char** texts = nullptr;
    const char* const given[] = {"ab", ""};
    CopyCStringArray(texts, count, given, 2);
    EXPECT_EQ(texts[1], nullptr);
    const char* const buffer = texts[0];
    CopyCString(texts[0], "cd");
    EXPECT_EQ(texts[0], buffer);
    EXPECT_STREQ(texts[0], "cd");
    CopyCStringArray(texts, count, nullptr, 0);
    EXPECT_EQ(count, 0U);
}

} // namespace
} // namespace Ykr::Test
