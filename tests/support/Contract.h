#pragma once

// What holds for every entity and every value class. A module lists its classes:
//
//     INSTANTIATE_TEST_SUITE_P(Topology, EntityContract, testing::ValuesIn(std::vector{
//         EntityClass<Topo::Shell, YkrTopoShellData>(Kind::Creatable), ...}), ClassName);
//
// The tests work on erased types, so that a class costs next to no build time.

#include "support/Sdk.h"

#include <functional>
#include <string>
#include <vector>

namespace Ykr::Test {

/// How an entity class fetches and commits.
enum class Kind { LocalOnly, ReadOnly, CreateOnly, Creatable, Settable, Editable };

/// The size field of a record embedded in a class's structure: where it is, and what a new structure holds there.
struct SizeField {
    std::uint16_t offset;
    std::uint16_t size;
};

/// A conversion that gives a wrapper of the class under test on the cell of another wrapper.
struct Conversion {
    const char* name;
    /// Runs `check` with the converted wrapper, to which `source`, a wrapper of the class, was copy-assigned if the
    /// class can be copied, and with the wrapper whose cell it shares.
    void (*run)(const void* source, const std::function<void(void* converted, const AbstractEntity& cellOwner)>& check);
};

struct ClassCase {
    const char* mangledName;
    StandIn::Structure (*structure)();
    Kind kind;
    void* (*make)();
    void* (*fromHandle)(YkrHandle handle);
    void* (*copy)(const void* source); ///< Null for a move-only class, as is `assign`.
    void (*assign)(void* target, const void* source);
    void* (*move)(void* source);
    void (*moveAssign)(void* target, void* source);
    /// Runs `check` with element 0 of a handle array, to which `source` was copy-assigned; null for a value or a
    /// move-only class.
    void (*withElement)(const void* source, const std::function<void(void* element)>& check);
    void (*destroy)(void* wrapper);
    std::vector<Conversion> conversions; ///< Those that give a wrapper of the class.
    bool (*usable)(const void* wrapper); ///< The entity's conversion to bool, taken implicitly; null for a value.
    std::vector<SizeField> nestedSizes;  ///< Those of the embedded records, which the layout does not name.
    bool sizeStaysZero = false;          ///< The library leaves the leading size field 0; the SDK fills it.
};

template <class Wrapper, class Data> ClassCase DescribeCase(Kind kind, void* (*make)()) {
    ClassCase tested{};
    tested.mangledName = typeid(Wrapper).name();
    tested.structure = StandIn::StructureOf<Data>;
    tested.kind = kind;
    tested.make = make;
    if constexpr (std::is_base_of_v<AbstractEntity, Wrapper>) {
        tested.fromHandle = [](YkrHandle handle) -> void* { return new Wrapper(handle); };
        tested.usable = [](const void* wrapper) -> bool { return *static_cast<const Wrapper*>(wrapper); };
    }
    if constexpr (std::is_base_of_v<AbstractEntity, Wrapper> && std::is_copy_assignable_v<Wrapper>) {
        tested.withElement = [](const void* source, const std::function<void(void* element)>& check) {
            HandleArray<Wrapper> array;
            array.resize(1);
            array[0] = *static_cast<const Wrapper*>(source);
            check(&array[0]);
        };
    }
    if constexpr (std::is_copy_constructible_v<Wrapper>) {
        tested.copy = [](const void* source) -> void* { return new Wrapper(*static_cast<const Wrapper*>(source)); };
        tested.assign = [](void* target, const void* source) {
            *static_cast<Wrapper*>(target) = *static_cast<const Wrapper*>(source);
        };
    }
    static_assert(std::is_move_constructible_v<Wrapper>);
    tested.move = [](void* source) -> void* { return new Wrapper(std::move(*static_cast<Wrapper*>(source))); };
    tested.moveAssign = [](void* target, void* source) {
        *static_cast<Wrapper*>(target) = std::move(*static_cast<Wrapper*>(source));
    };
    tested.destroy = [](void* wrapper) { delete static_cast<Wrapper*>(wrapper); };
    return tested;
}

template <class Wrapper, class Data> ClassCase ValueClass() {
    return DescribeCase<Wrapper, Data>(Kind::LocalOnly, []() -> void* { return new Wrapper; });
}

template <class Wrapper, class Data> ClassCase EntityClass(Kind kind) {
    return DescribeCase<Wrapper, Data>(kind, []() -> void* { return new Wrapper; });
}

template <class Wrapper> ClassCase HandleOnlyClass() { return EntityClass<Wrapper, char>(Kind::LocalOnly); }

/// A handle-only class whose default constructor makes something in the SDK; its cases start from the null handle.
template <class Wrapper> ClassCase NullHandleClass() {
    return DescribeCase<Wrapper, char>(Kind::LocalOnly, []() -> void* { return new Wrapper(YkrHandle{}); });
}

/// An entity class that is built from an `Owner`, a document, and created in it.
template <class Wrapper, class Data, class Owner> ClassCase OwnedEntityClass(Kind kind = Kind::CreateOnly) {
    return DescribeCase<Wrapper, Data>(kind, []() -> void* { return new Wrapper(Owner(SeedEntity())); });
}

/// The conversion of a `From` that gives a `Wrapper`: the member function `Convert`, or else the conversion operator.
template <class From, class Wrapper, auto Convert = nullptr> Conversion ConversionOf(const char* name) {
    return {name,
            [](const void* source, const std::function<void(void* converted, const AbstractEntity& owner)>& check) {
                const From from(nullptr);
                Wrapper converted = [&] {
                    if constexpr (std::is_null_pointer_v<decltype(Convert)>)
                        return static_cast<Wrapper>(from);
                    else
                        return std::invoke(Convert, from);
                }();
                if constexpr (std::is_copy_assignable_v<Wrapper>)
                    converted = *static_cast<const Wrapper*>(source);
                check(&converted, from);
            }};
}

/// `tested`, which these conversions give.
inline ClassCase WithConversions(ClassCase tested, std::vector<Conversion> conversions) {
    tested.conversions = std::move(conversions);
    return tested;
}

/// `tested`, whose structure embeds records with size fields of their own.
inline ClassCase WithNestedSizes(ClassCase tested, std::vector<SizeField> sizes) {
    tested.nestedSizes = std::move(sizes);
    return tested;
}

/// `tested`, whose structure starts with a size field that a new structure leaves 0.
inline ClassCase WithZeroSizeField(ClassCase tested) {
    tested.sizeStaysZero = true;
    return tested;
}

std::string ClassName(const testing::TestParamInfo<ClassCase>& info);
void PrintTo(const ClassCase& tested, std::ostream* stream);

class ValueContract : public SdkTest, public testing::WithParamInterface<ClassCase> {};
class EntityContract : public SdkTest, public testing::WithParamInterface<ClassCase> {};

} // namespace Ykr::Test
