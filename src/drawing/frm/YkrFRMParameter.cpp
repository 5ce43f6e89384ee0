/*
 * Pairs a parameter type with an array of features. Features hold arrays of parameters in turn, so
 * code that walks them has to expect nesting.
 */
#include <Ykr/FRM/Parameter.h>

#include <Ykr/FRM/Feature.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_ENTITY(Parameter)

EYkrFRMParameterType Parameter::GetType() const { return d->Type; }
void Parameter::SetType(EYkrFRMParameterType type) { d->Type = type; }

const FeatureArray& Parameter::GetFeatures() const { return CachedArray<FeatureArray>(d, d->Features); }
FeatureArray& Parameter::GetFeatures() { return CachedArray<FeatureArray>(d, d->Features); }
void Parameter::SetFeatures(const FeatureArray& features) { StoreArray(d, d->Features, features); }

} // namespace Ykr::FRM
