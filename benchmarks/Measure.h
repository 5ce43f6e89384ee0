#pragma once

#include <Ykr/Ykr.h>

#include "support/Allocations.h"

#include <benchmark/benchmark.h>

#include <cstdint>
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

/// @name Bytes held
/// The blocks of Ykr::Allocate() (the node pool's slabs among them) and of the global operator new that the work
/// between these two calls got and had not freed, by their usable sizes. Only a program that sees every free() can
/// tell them; kCountsBytesHeld says whether this one does.
/// @{
extern const bool kCountsBytesHeld;
/// Returns a level from which PeakOfBytesHeld() counts.
std::int64_t StartPeakOfBytesHeld();
/// The highest level since StartPeakOfBytesHeld(); less the level that it returned, the most that the work held.
std::int64_t PeakOfBytesHeld();
/// @}

/// Whether a case reports the bytes held at the peak of its work, for work that keeps what it builds until it ends.
enum class BytesHeld : bool { Unreported, Reported };

/// Times `work`, and reports its time and its heap allocations, the SDK's included, for each of `elements`: the calls
/// of Ykr::Allocate() and of the global operator new, and if asked, the bytes that it held at its peak.
template <class Work>
void Measure(benchmark::State& state, std::int64_t elements, Work work, BytesHeld bytesHeld = BytesHeld::Unreported) {
    using benchmark::Counter;
    const auto count = static_cast<double>(elements);
    const std::size_t newCallsBefore = operatorNewCalls;
    const std::int64_t heldBefore = StartPeakOfBytesHeld();
    const std::size_t allocations = Test::CountAllocations(work) + (operatorNewCalls - newCallsBefore);
    const std::int64_t peakHeld = PeakOfBytesHeld() - heldBefore;
    state.counters["allocations"] = static_cast<double>(allocations) / count;
    if (bytesHeld == BytesHeld::Reported && kCountsBytesHeld)
        state.counters["bytes_held"] = static_cast<double>(peakHeld) / count;
    state.counters["each"] = Counter(count, Counter::kIsIterationInvariantRate | Counter::kInvert);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(work());
}

} // namespace Ykr::Bench
