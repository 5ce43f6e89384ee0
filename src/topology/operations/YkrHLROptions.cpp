/*
 * Implements the options for hidden line removal: whether tangent edges are detected and at which
 * angle, and whether hidden and tangent edges are removed.
 */
#include <Ykr/HLR/Options.h>

#include "topology/OperationBindings.h"

namespace Ykr::HLR {

YKR_DEFINE_VALUE(Options)

YkrBool Options::GetTangentEdgeDetect() const { return d->TangentEdgeDetect; }
void Options::SetTangentEdgeDetect(signed char tangentEdgeDetect) { d->TangentEdgeDetect = ToFlag(tangentEdgeDetect); }

double Options::GetTangentEdgeAngle() const { return d->TangentEdgeAngle; }
// Stored as given, without conversion or range check, and whether or not TangentEdgeDetect is set.
void Options::SetTangentEdgeAngle(double tangentEdgeAngle) { d->TangentEdgeAngle = tangentEdgeAngle; }

YkrBool Options::GetRemoveHidden() const { return d->RemoveHidden; }
void Options::SetRemoveHidden(signed char removeHidden) { d->RemoveHidden = ToFlag(removeHidden); }

YkrBool Options::GetRemoveTangentEdge() const { return d->RemoveTangentEdge; }
// Does not turn on TangentEdgeDetect, which is a separate flag.
void Options::SetRemoveTangentEdge(signed char removeTangentEdge) { d->RemoveTangentEdge = ToFlag(removeTangentEdge); }

} // namespace Ykr::HLR
