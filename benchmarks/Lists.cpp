// What a read of one element of a list that goes back to the SDK through a releaser holds: the list stays the SDK's,
// and the array shows a copy of its cells, not of what they point to.

#include "Measure.h"

#include <Ykr/Sdk/EntryPoints/General.h>

#include <utility>

namespace Ykr::Bench {
namespace {

constexpr std::size_t kStreamLength = 4 << 20;
constexpr std::int32_t kListedStreams = 2;

/// Lends two streams of 4 MiB each, as the SDK lists those of a PDF file, and frees them when a null path gives them
/// back.
YkrStatus ListLargeStreams(const char* path, YkrStream3DPDFData** streams, std::int32_t* count) {
    if (!path) {
        for (std::int32_t index = 0; index < *count; ++index)
            Free((*streams)[index].Stream);
        Free(std::exchange(*streams, nullptr));
        *count = 0;
        return YkrStatusSuccess;
    }
    *streams = static_cast<YkrStream3DPDFData*>(Allocate(kListedStreams * sizeof(YkrStream3DPDFData)));
    for (std::int32_t index = 0; index < kListedStreams; ++index) {
        YkrStream3DPDFData& stream = (*streams)[index];
        stream = YkrStream3DPDFData();
        stream.Length = kStreamLength;
        stream.Stream = static_cast<char*>(Allocate(kStreamLength));
        stream.Identifier = static_cast<std::uint32_t>(index + 1);
    }
    *count = kListedStreams;
    return YkrStatusSuccess;
}

/// The identifier of the second stream, through a const element, which the first run builds; the list lives on.
void ReadOfOneListedElement(benchmark::State& state) {
    const RunningSdk sdk;
    const auto listing = std::exchange(YkrGet3DPDFStreams, ListLargeStreams);
    {
        Stream3DPDFArray streams;
        if (Stream3DPDF::GetStreams("file.pdf", streams) != YkrStatusSuccess)
            std::abort();
        const Stream3DPDFArray& listed = streams;
        Measure(
            state, 1, [&listed] { return listed[1].GetIdentifier(); }, BytesHeld::Reported);
    }
    YkrGet3DPDFStreams = listing;
}

} // namespace

BENCHMARK(ReadOfOneListedElement);

} // namespace Ykr::Bench
