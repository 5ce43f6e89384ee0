#include <Ykr/Stream3DPDF.h>

#include "pdf/SceneBindings.h"

namespace Ykr {
namespace {

void ReleaseListedStreams(std::int32_t* count, YkrStream3DPDFData** streams) {
    Call(YkrGet3DPDFStreams, nullptr, streams, count);
}

void ReleaseStreamsListedWithValue(std::int32_t* count, YkrStream3DPDFData** streams) {
    Call(YkrPDFGetStreams, nullptr, 0U, streams, count);
}

} // namespace

YKR_DEFINE_VALUE(Stream3DPDF)

const CharArray& Stream3DPDF::GetStream() const { return CachedArray<CharArray>(d, d->Stream); }
CharArray& Stream3DPDF::GetStream() { return CachedArray<CharArray>(d, d->Stream); }

signed char Stream3DPDF::GetIsPrc() const { return d->IsPrc; }
void Stream3DPDF::SetIsPrc(signed char isPrc) { d->IsPrc = ToFlag(isPrc); }

unsigned int Stream3DPDF::GetIdentifier() const { return d->Identifier; }
void Stream3DPDF::SetIdentifier(unsigned int identifier) { d->Identifier = identifier; }

YkrStatus Stream3DPDF::GetStreams(const UTF8String& path, Stream3DPDFArray& streams) {
    return ReceiveList<ReleaseListedStreams>(streams, [&](std::int32_t* count, YkrStream3DPDFData** listed) {
        return Call(YkrGet3DPDFStreams, path.c_str(), listed, count);
    });
}

YkrStatus Stream3DPDF::GetStreams(const UTF8String& path, unsigned int value, Stream3DPDFArray& streams) {
    return ReceiveList<ReleaseStreamsListedWithValue>(streams, [&](std::int32_t* count, YkrStream3DPDFData** listed) {
        return Call(YkrPDFGetStreams, path.c_str(), value, listed, count);
    });
}

} // namespace Ykr
