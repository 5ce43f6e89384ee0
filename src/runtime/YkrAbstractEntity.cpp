#include <Ykr/AbstractEntity.h>

namespace Ykr {

AbstractEntity::~AbstractEntity() = default;

YkrStatus AbstractEntity::Fetch() { return YkrStatusSuccess; }
YkrStatus AbstractEntity::Commit() { return YkrStatusSuccess; }
bool AbstractEntity::HasOwnership() const { return false; }
void AbstractEntity::ReleaseOwnership() const {}

} // namespace Ykr
