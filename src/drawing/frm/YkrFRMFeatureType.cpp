/*
 * Holds the family, type number and status that classify a feature, as handed out by
 * Feature::GetType.
 */
#include <Ykr/FRM/FeatureType.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_VALUE(FeatureType)

EYkrFRMFamily FeatureType::GetFamily() const { return d->Family; }
void FeatureType::SetFamily(EYkrFRMFamily family) { d->Family = family; }

unsigned int FeatureType::GetType() const { return d->Type; }
// A plain number, not an enum; nothing here checks it against the family.
void FeatureType::SetType(unsigned int type) { d->Type = type; }

EYkrFRMStatus FeatureType::GetStatus() const { return d->Status; }
void FeatureType::SetStatus(EYkrFRMStatus status) { d->Status = status; }

} // namespace Ykr::FRM
