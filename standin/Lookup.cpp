// The stand-in has its own, hidden set of the entry-point variables. Its modules assign their implementations to
// them, which checks each against its prototype, and YkrGetProcAddress hands out what they hold.

#include "Modules.h"
#include "Store.h"

#include <type_traits>
#include <unordered_map>

namespace StandIn {
namespace {

// Each entry point starts out as Answer with its own prototype, so a call that no module
// implements reports kNotSupported, or a value-initialised result such as a null pointer where it
// returns no status.
template <class Prototype> struct Unsupported;
template <class Result, class... Parameters> struct Unsupported<Result(Parameters...)> {
    static Result Answer(Parameters... /*arguments*/) {
        if constexpr (std::is_same_v<Result, YkrStatus>)
            return kNotSupported;
        else
            return Result();
    }
};

// A null entity makes a new one of the given type. Otherwise the type is ignored and the structure
// is stored for the existing handle.
YkrHandle SeedEntity(YkrHandle entity, YkrEEntityType type, const Structure& structure, const void* data) {
    const YkrHandle target = entity ? entity : NewEntity(type);
    Store(target, structure, data);
    return target;
}

// These are variables, not plain functions, because the table in YkrGetProcAddress takes the
// address of a pointer and loads what it holds.
Seed* seed = SeedEntity;
Ledger* ledger = LedgerFaults;
KeepLedger* keepLedger = KeepLedgerOfLent;
ForgetSession* forgetSession = EndSession;

YkrStatus LendRecord(YkrHandle entity, const Structure& structure, void* data) {
    return GetRecord(entity, structure, data, Presence::Required, Handing::Lent);
}

Lend* lend = LendRecord;

// Stays false until CountCalls runs. Addresses that were looked up before then are the plain ones
// and go on uncounted.
bool countingCalls = false;
int callDepth = 0;

const int* CountCalls() {
    countingCalls = true;
    return &callDepth;
}

CallDepth* callDepthOf = CountCalls;

/// An entry point that counts its call in `callDepth`, and calls what the stand-in serves for it.
template <auto& EntryPoint, class = std::remove_reference_t<decltype(EntryPoint)>> struct Counted;
// Reads the variable at the time of the call. The destructor of `inside` lowers the depth after
// the result is made, and also if the implementation throws.
template <auto& EntryPoint, class Result, class... Parameters> struct Counted<EntryPoint, Result (*)(Parameters...)> {
    static Result Enter(Parameters... arguments) {
        struct Inside {
            Inside() { ++callDepth; }
            Inside(const Inside& other) = delete;
            Inside& operator=(const Inside& other) = delete;
            ~Inside() { --callDepth; }
        } const inside;
        return EntryPoint(arguments...);
    }
};

struct Served {
    void* plain;
    void* counted; ///< Null for what is not an entry point.
};

} // namespace
} // namespace StandIn

#define YKR_DEFINE_ENTRY_POINT(name, ...) decltype(name) name = StandIn::Unsupported<__VA_ARGS__>::Answer;
YKR_ENTRY_POINTS(YKR_DEFINE_ENTRY_POINT)

extern "C" YKR_API void* YkrGetProcAddress(const char* name, unsigned int /*flags*/) {
// One row for each entry point: its name as text, the address of its variable and its counting
// wrapper.
#define YKR_LIST_ENTRY_POINT(name, ...) {#name, &(name), reinterpret_cast<void*>(&StandIn::Counted<name>::Enter)},
    static const struct {
        const char* name;
        const void* variable;
        void* counted;
    } entryPoints[] = {YKR_ENTRY_POINTS(YKR_LIST_ENTRY_POINT){StandIn::kSeedName, &StandIn::seed, nullptr},
                       {StandIn::kLedgerName, &StandIn::ledger, nullptr},
                       {StandIn::kKeepLedgerName, &StandIn::keepLedger, nullptr},
                       {StandIn::kForgetSessionName, &StandIn::forgetSession, nullptr},
                       {StandIn::kLendName, &StandIn::lend, nullptr},
                       {StandIn::kCallDepthName, &StandIn::callDepthOf, nullptr}};

    // Runs once, on the first lookup. The modules have to be served before the loop, which would
    // otherwise load the Unsupported answers and keep them for good.
    static const auto addresses = [] {
        StandIn::ServeAllModules();
        std::unordered_map<std::string_view, StandIn::Served> served;
        for (const auto& entryPoint : entryPoints)
            served[entryPoint.name] = {Ykr::Detail::LoadPointer(entryPoint.variable), entryPoint.counted};
        return served;
    }();
    const auto found = addresses.find(name);
    if (found == addresses.end())
        return nullptr;
    const StandIn::Served& entryPoint = found->second;
    return StandIn::countingCalls && entryPoint.counted ? entryPoint.counted : entryPoint.plain;
}
