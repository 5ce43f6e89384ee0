#include <Ykr/PDF/MapIndex.h>

#include "pdf/SceneBindings.h"

#include <algorithm>
#include <iterator>

namespace Ykr::PDF {

YKR_DEFINE_VALUE(MapIndex)

const int* MapIndex::GetIndexes() const { return d->Indexes; }
int* MapIndex::GetIndexes() { return d->Indexes; }
void MapIndex::SetIndexes(const int* indexes) { std::copy_n(indexes, std::size(d->Indexes), d->Indexes); }

} // namespace Ykr::PDF
