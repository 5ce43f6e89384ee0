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

/// Times `work`, and reports its time and its heap allocations, the SDK's included, for each of `elements`.
template <class Work> void Measure(benchmark::State& state, std::int64_t elements, Work work) {
    using benchmark::Counter;
    const auto count = static_cast<double>(elements);
    state.counters["allocations"] = static_cast<double>(Test::CountAllocations(work)) / count;
    state.counters["each"] = Counter(count, Counter::kIsIterationInvariantRate | Counter::kInvert);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(work());
}

} // namespace Ykr::Bench
