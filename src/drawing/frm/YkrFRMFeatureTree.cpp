/*
 * Exposes a feature tree's parameters and its two lists of geometry, and looks up nodes by CAD
 * type. The lists live in the record behind `d`; the lookup goes to the SDK each time and returns
 * a new array.
 */
#include <Ykr/FRM/FeatureTree.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_ENTITY(FeatureTree)

const ParameterArray& FeatureTree::GetParameters() const { return CachedArray<ParameterArray>(d, d->Parameters); }
ParameterArray& FeatureTree::GetParameters() { return CachedArray<ParameterArray>(d, d->Parameters); }
void FeatureTree::SetParameters(const ParameterArray& parameters) { StoreArray(d, d->Parameters, parameters); }

const Ri::RepresentationItemArray& FeatureTree::GetIntermediateGeometries() const {
    return CachedArray<Ri::RepresentationItemArray>(d, d->IntermediateGeometries);
}
Ri::RepresentationItemArray& FeatureTree::GetIntermediateGeometries() {
    return CachedArray<Ri::RepresentationItemArray>(d, d->IntermediateGeometries);
}
void FeatureTree::SetIntermediateGeometries(const Ri::RepresentationItemArray& geometries) {
    StoreArray(d, d->IntermediateGeometries, geometries);
}

// The element type is the same as that of the intermediate geometries, so the compiler will not
// notice if the two fields are mixed up.
const Ri::RepresentationItemArray& FeatureTree::GetInternalGeometries() const {
    return CachedArray<Ri::RepresentationItemArray>(d, d->InternalGeometries);
}
Ri::RepresentationItemArray& FeatureTree::GetInternalGeometries() {
    return CachedArray<Ri::RepresentationItemArray>(d, d->InternalGeometries);
}
void FeatureTree::SetInternalGeometries(const Ri::RepresentationItemArray& geometries) {
    StoreArray(d, d->InternalGeometries, geometries);
}

namespace {

// Gives a node list back through the same entry point that supplied it, with a null handle in
// place of the tree. The CAD type is then just a zero value that fills the parameter. `count` and
// `nodes` have to be the ones filled by the fetching call.
void ReleaseSpecificNodes(std::uint32_t* count, YkrHandle** nodes) {
    Call(YkrFRMGetSpecificNodes, nullptr, EYkrFRMEnumValue_CadType{}, count, nodes);
}

} // namespace

FeatureArray FeatureTree::GetSpecificNodes(EYkrFRMEnumValue_CadType cadType) const {
    FeatureArray features;
    // The release function is a template argument, which keeps the fetch and its matching release
    // together in one statement. The status is not used, so an empty array does not tell a failed
    // lookup from one without matches.
    ReceiveList<ReleaseSpecificNodes>(features, [&](std::uint32_t* count, YkrHandle** nodes) {
        return Call(YkrFRMGetSpecificNodes, GetId(), cadType, count, nodes);
    });
    return features;
}

} // namespace Ykr::FRM
