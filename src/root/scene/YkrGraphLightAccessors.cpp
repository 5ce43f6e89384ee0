/*
 * Implements the accessors that several light classes share, as mix-ins that take the light class
 * as their template argument. Each member casts itself to that light, reaches the light's private
 * part through PrivateOf() and works on the field there, so the values live in the light's
 * structure and not in the mix-in. The explicit instantiations settle which lights get the colour
 * set and which the location set.
 */
#include <Ykr/Graph/LightAccessors.h>

#include <Ykr/Graph/AmbientLight.h>
#include <Ykr/Graph/DirectionalLight.h>
#include <Ykr/Graph/PointLight.h>
#include <Ykr/Graph/SpotLight.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

// The static_cast is valid because Derived inherits this mix-in with itself as the argument; with
// another class there, the cast would not lead to the real object.
template <class Derived> unsigned int LightColorAccessors<Derived>::GetAmbientColorIndex() const {
    return PrivateOf(static_cast<const Derived&>(*this))->AmbientColorIndex;
}
// A cast to const is enough even for a write, as PrivateOf() takes a const wrapper and that
// constness does not carry over to the structure behind it.
template <class Derived> void LightColorAccessors<Derived>::SetAmbientColorIndex(unsigned int index) {
    PrivateOf(static_cast<const Derived&>(*this))->AmbientColorIndex = index;
}

template <class Derived> unsigned int LightColorAccessors<Derived>::GetDiffuseColorIndex() const {
    return PrivateOf(static_cast<const Derived&>(*this))->DiffuseColorIndex;
}
template <class Derived> void LightColorAccessors<Derived>::SetDiffuseColorIndex(unsigned int index) {
    PrivateOf(static_cast<const Derived&>(*this))->DiffuseColorIndex = index;
}

template <class Derived> unsigned int LightColorAccessors<Derived>::GetSpecularColorIndex() const {
    return PrivateOf(static_cast<const Derived&>(*this))->SpecularColorIndex;
}
template <class Derived> void LightColorAccessors<Derived>::SetSpecularColorIndex(unsigned int index) {
    PrivateOf(static_cast<const Derived&>(*this))->SpecularColorIndex = index;
}

// The member definitions stand in this source file, so a further light class needs its own line
// here to link. The line must follow the definitions, as an instantiation covers the members
// defined before it.
template class LightColorAccessors<AmbientLight>;
template class LightColorAccessors<DirectionalLight>;
template class LightColorAccessors<PointLight>;
template class LightColorAccessors<SpotLight>;

template <class Derived> const Vector3d& LightLocationAccessors<Derived>::GetLocation() const {
    // The local is named like a light's private part, so the accessor helpers are called here as
    // in the light classes themselves.
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<Vector3d>(d, d->Location);
}
template <class Derived> Vector3d& LightLocationAccessors<Derived>::GetLocation() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<Vector3d>(d, d->Location);
}
template <class Derived> void LightLocationAccessors<Derived>::SetLocation(const Vector3d& location) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreRecord(d, d->Location, location);
}

template <class Derived> double LightLocationAccessors<Derived>::GetConstantAttenuation() const {
    return PrivateOf(static_cast<const Derived&>(*this))->ConstantAttenuation;
}
// The three attenuation terms are separate doubles, each stored as given with no check of its
// sign.
template <class Derived> void LightLocationAccessors<Derived>::SetConstantAttenuation(double attenuation) {
    PrivateOf(static_cast<const Derived&>(*this))->ConstantAttenuation = attenuation;
}

template <class Derived> double LightLocationAccessors<Derived>::GetLinearAttenuation() const {
    return PrivateOf(static_cast<const Derived&>(*this))->LinearAttenuation;
}
template <class Derived> void LightLocationAccessors<Derived>::SetLinearAttenuation(double attenuation) {
    PrivateOf(static_cast<const Derived&>(*this))->LinearAttenuation = attenuation;
}

template <class Derived> double LightLocationAccessors<Derived>::GetQuadraticAttenuation() const {
    return PrivateOf(static_cast<const Derived&>(*this))->QuadraticAttenuation;
}
template <class Derived> void LightLocationAccessors<Derived>::SetQuadraticAttenuation(double attenuation) {
    PrivateOf(static_cast<const Derived&>(*this))->QuadraticAttenuation = attenuation;
}

// Instantiation compiles every member above, so a light listed here must have Location and the
// three attenuation fields in its structure.
template class LightLocationAccessors<PointLight>;
template class LightLocationAccessors<SpotLight>;

} // namespace Ykr::Graph
