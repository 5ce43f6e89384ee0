/*
 * Describes a helix by a type tag and two records, HelixPitchCst and HelixPitchVar, each with its
 * own slot.
 */
#include <Ykr/Crv/Helix.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Helix)

YkrEHelixType Helix::GetType() const { return d->Type; }
// Changes only the tag and touches neither record. A caller that switches the type also fills the
// record that goes with it, since the setters do not update one another.
void Helix::SetType(YkrEHelixType type) { d->Type = type; }

const HelixPitchCst& Helix::GetCstHelixData() const { return CachedRecord<HelixPitchCst>(d, d->CstHelixData); }
HelixPitchCst& Helix::GetCstHelixData() { return CachedRecord<HelixPitchCst>(d, d->CstHelixData); }
void Helix::SetCstHelixData(const HelixPitchCst& description) { StoreRecord(d, d->CstHelixData, description); }

const HelixPitchVar& Helix::GetVarHelixData() const { return CachedRecord<HelixPitchVar>(d, d->VarHelixData); }
HelixPitchVar& Helix::GetVarHelixData() { return CachedRecord<HelixPitchVar>(d, d->VarHelixData); }
void Helix::SetVarHelixData(const HelixPitchVar& description) { StoreRecord(d, d->VarHelixData, description); }

} // namespace Ykr::Crv
