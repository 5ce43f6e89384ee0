// The stand-in has its own, hidden set of the entry-point variables. Its modules assign their implementations to
// them, which checks each against its prototype, and YkrGetProcAddress hands out what they hold.

#include "Modules.h"
#include "Store.h"

#include <type_traits>
#include <unordered_map>

namespace StandIn {
namespace {

template <class Prototype> struct Unsupported;
template <class Result, class... Parameters> struct Unsupported<Result(Parameters...)> {
    static Result Answer(Parameters... /*arguments*/) {
        if constexpr (std::is_same_v<Result, YkrStatus>)
            return kNotSupported;
        else
            return Result();
    }
};

YkrHandle SeedEntity(YkrHandle entity, YkrEEntityType type, const Structure& structure, const void* data) {
    const YkrHandle target = entity ? entity : NewEntity(type);
    Store(target, structure, data);
    return target;
}

Seed* seed = SeedEntity;
Ledger* ledger = LedgerFaults;
KeepLedger* keepLedger = KeepLedgerOfLent;
ForgetSession* forgetSession = EndSession;

YkrStatus LendRecord(YkrHandle entity, const Structure& structure, void* data) {
    return GetRecord(entity, structure, data, Presence::Required, Handing::Lent);
}

Lend* lend = LendRecord;

} // namespace
} // namespace StandIn

#define YKR_DEFINE_ENTRY_POINT(name, ...) decltype(name) name = StandIn::Unsupported<__VA_ARGS__>::Answer;
YKR_ENTRY_POINTS(YKR_DEFINE_ENTRY_POINT)

extern "C" YKR_API void* YkrGetProcAddress(const char* name, unsigned int /*flags*/) {
#define YKR_LIST_ENTRY_POINT(name, ...) {#name, &(name)},
    static const struct {
        const char* name;
        const void* variable;
    } entryPoints[] = {YKR_ENTRY_POINTS(YKR_LIST_ENTRY_POINT){StandIn::kSeedName, &StandIn::seed},
                       {StandIn::kLedgerName, &StandIn::ledger},
                       {StandIn::kKeepLedgerName, &StandIn::keepLedger},
                       {StandIn::kForgetSessionName, &StandIn::forgetSession},
                       {StandIn::kLendName, &StandIn::lend}};

    static const auto addresses = [] {
        StandIn::ServeAllModules();
        std::unordered_map<std::string_view, void*> served;
        for (const auto& entryPoint : entryPoints)
            served[entryPoint.name] = Ykr::Detail::LoadPointer(entryPoint.variable);
        return served;
    }();
    const auto found = addresses.find(name);
    return found != addresses.end() ? found->second : nullptr;
}
