#pragma once

#include <Ykr/Ykr.h>

#include "support/Allocations.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace Ykr::Bench {

/// A running stand-in with an empty store, for one case.
struct RunningSdk {
    RunningSdk() {
        if (Load(YKR_STANDIN_DIR) != YkrStatusSuccess || Initialize() != YkrStatusSuccess)
            std::abort();
    }
    ~RunningSdk() { Terminate(); }
};

/// The calls of the global operator new so far.
extern std::size_t operatorNewCalls;

/// Times `work`, and reports its time and its heap allocations, the SDK's included, for each of `elements`: the calls
/// of Ykr::Allocate() and of the global operator new.
template <class Work> void Measure(benchmark::State& state, std::int64_t elements, Work work) {
    using benchmark::Counter;
    const auto count = static_cast<double>(elements);
    const std::size_t newCallsBefore = operatorNewCalls;
    const std::size_t allocations = Test::CountAllocations(work) + (operatorNewCalls - newCallsBefore);
    state.counters["allocations"] = static_cast<double>(allocations) / count;
    state.counters["each"] = Counter(count, Counter::kIsIterationInvariantRate | Counter::kInvert);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(work());
}

} // namespace Ykr::Bench
