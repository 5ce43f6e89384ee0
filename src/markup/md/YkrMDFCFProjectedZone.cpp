#include <Ykr/MD/FCF/ProjectedZone.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(ProjectedZone)

const Value& ProjectedZone::GetLength() const { return CachedRecord<Value>(d, d->Length); }
Value& ProjectedZone::GetLength() { return CachedRecord<Value>(d, d->Length); }
void ProjectedZone::SetLength(const Value& length) { StoreRecord(d, d->Length, length); }

void* ProjectedZone::GetPosition() const { return d->Position; }

} // namespace Ykr::MD::FCF
