#include <Ykr/PDF/TargetEntitiesArray.h>

#include "pdf/animation/TargetEntitiesArrayPrivate.h"

#include <utility>

namespace Ykr::PDF {

TargetEntitiesArray::TargetEntitiesArray() : d(new Private) {}
TargetEntitiesArray::TargetEntitiesArray(TargetEntitiesArray&& other) noexcept : d(std::exchange(other.d, nullptr)) {}
TargetEntitiesArray& TargetEntitiesArray::operator=(TargetEntitiesArray&& other) noexcept {
    std::swap(d, other.d);
    return *this;
}
TargetEntitiesArray::TargetEntitiesArray(Private* adopted) noexcept : d(adopted) {}
TargetEntitiesArray::~TargetEntitiesArray() { delete d; }

const TargetEntityArray& TargetEntitiesArray::GetTargets(unsigned int index) const { return d->arrays[index]; }
unsigned int TargetEntitiesArray::GetNumberOfTargetArrays() const {
    return static_cast<unsigned int>(d->arrays.size());
}
YkrStatus TargetEntitiesArray::GetStatus() const { return d->status; }

} // namespace Ykr::PDF
