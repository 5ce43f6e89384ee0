#include <Ykr/RW/ParamsTessellation.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsTessellation)

YkrETessellationLevelOfDetail ParamsTessellation::GetTessellationLevelOfDetail() const {
    return d->TessellationLevelOfDetail;
}
void ParamsTessellation::SetTessellationLevelOfDetail(YkrETessellationLevelOfDetail value) {
    d->TessellationLevelOfDetail = value;
}

double ParamsTessellation::GetChordHeightRatio() const { return d->ChordHeightRatio; }
void ParamsTessellation::SetChordHeightRatio(double value) { d->ChordHeightRatio = value; }

double ParamsTessellation::GetAngleToleranceDeg() const { return d->AngleToleranceDeg; }
void ParamsTessellation::SetAngleToleranceDeg(double value) { d->AngleToleranceDeg = value; }

double ParamsTessellation::GetMinimalTriangleAngleDeg() const { return d->MinimalTriangleAngleDeg; }
void ParamsTessellation::SetMinimalTriangleAngleDeg(double value) { d->MinimalTriangleAngleDeg = value; }

double ParamsTessellation::GetMaxChordHeight() const { return d->MaxChordHeight; }
void ParamsTessellation::SetMaxChordHeight(double value) { d->MaxChordHeight = value; }

signed char ParamsTessellation::GetAccurateTessellation() const { return d->AccurateTessellation; }
void ParamsTessellation::SetAccurateTessellation(signed char enabled) { d->AccurateTessellation = ToFlag(enabled); }

signed char ParamsTessellation::GetAccurateTessellationWithGrid() const { return d->AccurateTessellationWithGrid; }
void ParamsTessellation::SetAccurateTessellationWithGrid(signed char enabled) {
    d->AccurateTessellationWithGrid = ToFlag(enabled);
}

double ParamsTessellation::GetAccurateTessellationWithGridMaximumStitchLength() const {
    return d->AccurateTessellationWithGridMaximumStitchLength;
}
void ParamsTessellation::SetAccurateTessellationWithGridMaximumStitchLength(double value) {
    d->AccurateTessellationWithGridMaximumStitchLength = value;
}

signed char ParamsTessellation::GetAccurateSurfaceCurvatures() const { return d->AccurateSurfaceCurvatures; }
void ParamsTessellation::SetAccurateSurfaceCurvatures(signed char enabled) {
    d->AccurateSurfaceCurvatures = ToFlag(enabled);
}

signed char ParamsTessellation::GetDoNotComputeNormalsInAccurateTessellation() const {
    return d->DoNotComputeNormalsInAccurateTessellation;
}
void ParamsTessellation::SetDoNotComputeNormalsInAccurateTessellation(signed char enabled) {
    d->DoNotComputeNormalsInAccurateTessellation = ToFlag(enabled);
}

signed char ParamsTessellation::GetKeepUVPoints() const { return d->KeepUVPoints; }
void ParamsTessellation::SetKeepUVPoints(signed char enabled) { d->KeepUVPoints = ToFlag(enabled); }

signed char ParamsTessellation::GetUseHeightInsteadOfRatio() const { return d->UseHeightInsteadOfRatio; }
void ParamsTessellation::SetUseHeightInsteadOfRatio(signed char enabled) {
    d->UseHeightInsteadOfRatio = ToFlag(enabled);
}

double ParamsTessellation::GetMaximalTriangleEdgeLength() const { return d->MaximalTriangleEdgeLength; }
void ParamsTessellation::SetMaximalTriangleEdgeLength(double value) { d->MaximalTriangleEdgeLength = value; }

} // namespace Ykr::RW
