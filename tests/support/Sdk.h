#pragma once

// What every test stands on: a running stand-in, and the means to see and change what the SDK is given.

#include <Ykr/Ykr.h>

#include "StandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Ykr {

inline void PrintTo(const UTF8String& text, std::ostream* stream) {
    *stream << (text.is_null() ? "null" : testing::PrintToString(std::string(text.c_str(), text.size())));
}

namespace Test {

/// A status that neither the library nor the stand-in produces.
inline constexpr YkrStatus kSdkFailure = -4711;

/// Loads and starts the stand-in for one test, with an empty store.
class SdkTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

/// A handle that the stand-in does not know, for calls that a stub answers.
inline YkrHandle FakeHandle(std::uintptr_t number) { return reinterpret_cast<YkrHandle>(number); }

/// Replaces one exported entry point while it lives. See Stub().
template <auto& EntryPoint, class = std::remove_reference_t<decltype(EntryPoint)>> class ScopedStub;
template <auto& EntryPoint, class Result, class... Parameters> class ScopedStub<EntryPoint, Result (*)(Parameters...)> {
public:
    explicit ScopedStub(std::function<Result(Parameters...)> replacement)
        : body(std::move(replacement)), outer(std::exchange(current, this)),
          Original(std::exchange(EntryPoint, Enter)) {}
    ScopedStub(const ScopedStub& other) = delete;
    ScopedStub& operator=(const ScopedStub& other) = delete;
    ~ScopedStub() {
        if (EntryPoint == Enter)
            EntryPoint = Original;
        current = outer;
    }

    int Calls() const { return calls; }

private:
    static Result Enter(Parameters... arguments) {
        ++current->calls;
        return current->body(arguments...);
    }

    static inline ScopedStub* current = nullptr;
    std::function<Result(Parameters...)> body;
    ScopedStub* outer;
    int calls = 0;

public:
    Result (*const Original)(Parameters...);
};

/// `const auto stub = Stub<YkrSomething>([&](YkrHandle entity, ...) { ...; return status; });`
template <auto& EntryPoint, class Body> ScopedStub<EntryPoint> Stub(Body body) { return ScopedStub<EntryPoint>(body); }

/// Makes an entry point return a status and do nothing.
template <auto& EntryPoint> ScopedStub<EntryPoint> StubStatus(YkrStatus status) {
    return Stub<EntryPoint>([status](auto... /*arguments*/) { return status; });
}

/// Counts the calls of an entry point, and lets them through.
template <auto& EntryPoint> ScopedStub<EntryPoint> Spy() { return Stub<EntryPoint>(EntryPoint); }

/// Counts, while it lives, what a get entry point lends and what comes back to it with a null handle, and lets both
/// through.
template <auto& Get> class LendingCount {
public:
    LendingCount()
        : spy([this](YkrHandle entity, auto* contents) {
              (entity ? fetched : givenBack) += 1;
              return spy.Original(entity, contents);
          }) {}

    int fetched = 0;
    int givenBack = 0;

private:
    ScopedStub<Get> spy;
};

YkrHandle SeedRecord(YkrHandle entity, YkrEEntityType type, const StandIn::Structure& structure, const void* data);

/// Puts a deep copy of a structure into the stand-in, on the given entity or on a new one, and returns the handle.
template <class Data> YkrHandle Seed(const Data& data, YkrHandle entity = nullptr) {
    return SeedRecord(entity, StandIn::TypeOf<Data>(), StandIn::StructureOf<Data>(), &data);
}

YkrStatus LendRecord(YkrHandle entity, const StandIn::Structure& structure, void* data);

/// A get entry point for a structure of the tests, which lends what it hands out as the stand-in's own do.
template <class Data> YkrStatus LentGet(YkrHandle entity, Data* data) {
    return LendRecord(entity, StandIn::StructureOf<Data>(), data);
}

/// What the stand-in's ledger found wrong since the last call; empty if nothing. See StandIn::Ledger.
std::string LedgerFaults();

/// Unloads the SDK as if it closed for good, which ends its session: the tests keep the stand-in open, so that
/// Unload() alone would leave it running.
void UnloadForGood();

/// A new entity of the stand-in that has no structure of the SDK.
inline YkrHandle SeedEntity(YkrEEntityType type = YkrEEntityType{1}) {
    const int nothing = 0;
    return SeedRecord(nullptr, type, StandIn::StructureOf<int>(), &nothing);
}

/// The address of a wrapper's structure: its private part, the last word of the object, begins with it.
void* StructureAddress(const void* wrapper, bool isEntity);

/// The structure of a wrapper, as the SDK would see it.
template <class Data, class Wrapper> Data& Peek(const Wrapper& wrapper) {
    return *static_cast<Data*>(StructureAddress(&wrapper, std::is_base_of_v<AbstractEntity, Wrapper>));
}

/// A text in memory from Allocate(), as the SDK would hand it out.
char* SdkText(const char* text);

/// An array in memory from Allocate(), as the SDK would hand it out.
template <class Element> Element* SdkArray(std::initializer_list<Element> elements) {
    auto* const array = static_cast<Element*>(Allocate(elements.size() * sizeof(Element)));
    std::uninitialized_copy(elements.begin(), elements.end(), array);
    return array;
}

/// An array class with these elements, which are wrappers or plain values.
template <class Array, class... Elements> Array ArrayOf(const Elements&... elements) {
    Array array;
    array.resize(sizeof...(elements));
    decltype(array.size()) index = 0;
    ((array[index++] = elements), ...);
    return array;
}

template <class Element> std::vector<Element> ValuesIn(const PlainArray<Element>& array) {
    std::vector<Element> values;
    for (unsigned int index = 0; index < array.size(); ++index)
        values.push_back(array[index]);
    return values;
}

template <class Array> std::vector<YkrHandle> HandlesIn(const Array& array) {
    std::vector<YkrHandle> handles;
    for (decltype(array.size()) index = 0; index < array.size(); ++index)
        handles.push_back(array[index].GetId());
    return handles;
}

inline std::vector<double> CoordinatesOf(const Vector3d& point) { return {point.GetX(), point.GetY(), point.GetZ()}; }

/// The arguments with which `operation` calls the entry point, whose status it must return. Handles print as numbers.
template <auto& EntryPoint, class Operation> std::string ArgumentsSeenBy(Operation operation) {
    std::ostringstream seen;
    const auto print = [&](auto argument) {
        if constexpr (std::is_same_v<decltype(argument), const char*>)
            seen << ' ' << (argument ? argument : "null");
        else if constexpr (std::is_same_v<decltype(argument), YkrHandle>)
            seen << " #" << reinterpret_cast<std::uintptr_t>(argument);
        else if constexpr (std::is_pointer_v<decltype(argument)>)
            seen << (argument ? " &" : " null");
        else
            seen << ' ' << argument;
    };
    const auto stub = Stub<EntryPoint>([&](auto... arguments) {
        (print(arguments), ...);
        return kSdkFailure;
    });
    EXPECT_EQ(operation(), kSdkFailure);
    return seen.str().erase(0, 1);
}

/// Commits a wrapper, expects success, and returns it.
template <class Wrapper> Wrapper Committed(Wrapper wrapper) {
    EXPECT_EQ(wrapper.Commit(), YkrStatusSuccess);
    return wrapper;
}

/// The status of the Ykr::Error that `action` throws; 0 if it throws none.
YkrStatus ThrownStatus(const std::function<void()>& action);

/// The message of the std::out_of_range that `action` throws; empty if it throws none.
std::string OutOfRangeMessage(const std::function<void()>& action);

} // namespace Test
} // namespace Ykr
