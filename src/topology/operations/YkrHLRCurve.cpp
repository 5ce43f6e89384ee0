/*
 * Implements one curve of a hidden line removal result: its projected polyline, the edge and up to
 * two faces it comes from, and a set of flags that classify it. The polyline, edge and faces are
 * held as handles and exposed as entities through CachedEntity and StoreHandle. Flags and type are
 * plain fields of the record, and no setter here touches more than its own field.
 */
#include <Ykr/HLR/Curve.h>

#include "topology/OperationBindings.h"

namespace Ykr::HLR {

YKR_DEFINE_VALUE(Curve)

const Crv::PolyLine& Curve::GetProjectedPolyLine() const {
    return CachedEntity<Crv::PolyLine>(d, d->ProjectedPolyLine);
}
Crv::PolyLine& Curve::GetProjectedPolyLine() { return CachedEntity<Crv::PolyLine>(d, d->ProjectedPolyLine); }
void Curve::SetProjectedPolyLine(const Crv::PolyLine& polyLine) { StoreHandle(d, d->ProjectedPolyLine, polyLine); }

const Topo::Edge& Curve::GetTopoEdge() const { return CachedEntity<Topo::Edge>(d, d->TopoEdge); }
Topo::Edge& Curve::GetTopoEdge() { return CachedEntity<Topo::Edge>(d, d->TopoEdge); }
void Curve::SetTopoEdge(const Topo::Edge& edge) { StoreHandle(d, d->TopoEdge, edge); }

const Topo::Face& Curve::GetTopoFirstFace() const { return CachedEntity<Topo::Face>(d, d->TopoFirstFace); }
Topo::Face& Curve::GetTopoFirstFace() { return CachedEntity<Topo::Face>(d, d->TopoFirstFace); }
// The two faces have separate fields. Setting this one neither moves the earlier face to
// TopoSecondFace nor compares the two.
void Curve::SetTopoFirstFace(const Topo::Face& face) { StoreHandle(d, d->TopoFirstFace, face); }

const Topo::Face& Curve::GetTopoSecondFace() const { return CachedEntity<Topo::Face>(d, d->TopoSecondFace); }
Topo::Face& Curve::GetTopoSecondFace() { return CachedEntity<Topo::Face>(d, d->TopoSecondFace); }
void Curve::SetTopoSecondFace(const Topo::Face& face) { StoreHandle(d, d->TopoSecondFace, face); }

YkrBool Curve::GetFirstFaceIsSection() const { return d->FirstFaceIsSection; }
// Describes the first face but is not tied to it: after SetTopoFirstFace the flag still has its
// old value and must be set again if it differs.
void Curve::SetFirstFaceIsSection(signed char firstFaceIsSection) {
    d->FirstFaceIsSection = ToFlag(firstFaceIsSection);
}

YkrBool Curve::GetSecondFaceIsSection() const { return d->SecondFaceIsSection; }
void Curve::SetSecondFaceIsSection(signed char secondFaceIsSection) {
    d->SecondFaceIsSection = ToFlag(secondFaceIsSection);
}

unsigned char Curve::GetType() const { return d->Type; }
// The type is a raw number, stored without a check and without any effect on the flags below.
void Curve::SetType(unsigned char type) { d->Type = type; }

YkrBool Curve::GetIsHidden() const { return d->IsHidden; }
void Curve::SetIsHidden(signed char isHidden) { d->IsHidden = ToFlag(isHidden); }

YkrBool Curve::GetIsEdge() const { return d->IsEdge; }
void Curve::SetIsEdge(signed char isEdge) { d->IsEdge = ToFlag(isEdge); }

YkrBool Curve::GetIsSection() const { return d->IsSection; }
// The classifying flags do not exclude each other. After SetIsEdge(1) and SetIsSection(1) both are
// set, and clearing one leaves the other.
void Curve::SetIsSection(signed char isSection) { d->IsSection = ToFlag(isSection); }

YkrBool Curve::GetIsSilhouette() const { return d->IsSilhouette; }
void Curve::SetIsSilhouette(signed char isSilhouette) { d->IsSilhouette = ToFlag(isSilhouette); }

YkrBool Curve::GetIsTanEdge() const { return d->IsTanEdge; }
void Curve::SetIsTanEdge(signed char isTanEdge) { d->IsTanEdge = ToFlag(isTanEdge); }

} // namespace Ykr::HLR
