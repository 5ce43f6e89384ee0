#include <Ykr/MD/MarkupLeaderStub.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(MarkupLeaderStub)

const DoubleArray& MarkupLeaderStub::GetValues() const { return CachedArray<DoubleArray>(d, d->Values); }
DoubleArray& MarkupLeaderStub::GetValues() { return CachedArray<DoubleArray>(d, d->Values); }

const UnsignedLongArray& MarkupLeaderStub::GetAnchors() const { return CachedArray<UnsignedLongArray>(d, d->Anchors); }
UnsignedLongArray& MarkupLeaderStub::GetAnchors() { return CachedArray<UnsignedLongArray>(d, d->Anchors); }

} // namespace Ykr::MD
