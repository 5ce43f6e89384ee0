#include <Ykr/RW/ValidationPropertiesThreshold.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ValidationPropertiesThreshold)

double ValidationPropertiesThreshold::GetGEOMPercentVolume() const { return d->GEOMPercentVolume; }
void ValidationPropertiesThreshold::SetGEOMPercentVolume(double value) { d->GEOMPercentVolume = value; }

double ValidationPropertiesThreshold::GetGEOMPercentSurfaceArea() const { return d->GEOMPercentSurfaceArea; }
void ValidationPropertiesThreshold::SetGEOMPercentSurfaceArea(double value) { d->GEOMPercentSurfaceArea = value; }

double ValidationPropertiesThreshold::GetGEOMPercentIndependentSurfaceArea() const {
    return d->GEOMPercentIndependentSurfaceArea;
}
void ValidationPropertiesThreshold::SetGEOMPercentIndependentSurfaceArea(double value) {
    d->GEOMPercentIndependentSurfaceArea = value;
}

double ValidationPropertiesThreshold::GetGEOMPercentIndependentCurveLength() const {
    return d->GEOMPercentIndependentCurveLength;
}
void ValidationPropertiesThreshold::SetGEOMPercentIndependentCurveLength(double value) {
    d->GEOMPercentIndependentCurveLength = value;
}

double ValidationPropertiesThreshold::GetGEOMDeviationCentroid() const { return d->GEOMDeviationCentroid; }
void ValidationPropertiesThreshold::SetGEOMDeviationCentroid(double value) { d->GEOMDeviationCentroid = value; }

double ValidationPropertiesThreshold::GetGEOMDeviationIndependentSurfaceCentroid() const {
    return d->GEOMDeviationIndependentSurfaceCentroid;
}
void ValidationPropertiesThreshold::SetGEOMDeviationIndependentSurfaceCentroid(double value) {
    d->GEOMDeviationIndependentSurfaceCentroid = value;
}

double ValidationPropertiesThreshold::GetGEOMDeviationIndependentCurveCentroid() const {
    return d->GEOMDeviationIndependentCurveCentroid;
}
void ValidationPropertiesThreshold::SetGEOMDeviationIndependentCurveCentroid(double value) {
    d->GEOMDeviationIndependentCurveCentroid = value;
}

double ValidationPropertiesThreshold::GetGEOMDeviationPointSetCentroid() const {
    return d->GEOMDeviationPointSetCentroid;
}
void ValidationPropertiesThreshold::SetGEOMDeviationPointSetCentroid(double value) {
    d->GEOMDeviationPointSetCentroid = value;
}

double ValidationPropertiesThreshold::GetGEOMDeviationBoundingBox() const { return d->GEOMDeviationBoundingBox; }
void ValidationPropertiesThreshold::SetGEOMDeviationBoundingBox(double value) { d->GEOMDeviationBoundingBox = value; }

double ValidationPropertiesThreshold::GetPMIPercentAffectedArea() const { return d->PMIPercentAffectedArea; }
void ValidationPropertiesThreshold::SetPMIPercentAffectedArea(double value) { d->PMIPercentAffectedArea = value; }

double ValidationPropertiesThreshold::GetPMIPercentAffectedCurveLength() const {
    return d->PMIPercentAffectedCurveLength;
}
void ValidationPropertiesThreshold::SetPMIPercentAffectedCurveLength(double value) {
    d->PMIPercentAffectedCurveLength = value;
}

double ValidationPropertiesThreshold::GetPMIPercentCurveLength() const { return d->PMIPercentCurveLength; }
void ValidationPropertiesThreshold::SetPMIPercentCurveLength(double value) { d->PMIPercentCurveLength = value; }

double ValidationPropertiesThreshold::GetPMIPercentSurfaceArea() const { return d->PMIPercentSurfaceArea; }
void ValidationPropertiesThreshold::SetPMIPercentSurfaceArea(double value) { d->PMIPercentSurfaceArea = value; }

double ValidationPropertiesThreshold::GetPMIDeviationCurveCentroid() const { return d->PMIDeviationCurveCentroid; }
void ValidationPropertiesThreshold::SetPMIDeviationCurveCentroid(double value) { d->PMIDeviationCurveCentroid = value; }

double ValidationPropertiesThreshold::GetPMIDeviationSurfaceCentroid() const { return d->PMIDeviationSurfaceCentroid; }
void ValidationPropertiesThreshold::SetPMIDeviationSurfaceCentroid(double value) {
    d->PMIDeviationSurfaceCentroid = value;
}

double ValidationPropertiesThreshold::GetASMDeviationNotionalSolidsCentroid() const {
    return d->ASMDeviationNotionalSolidsCentroid;
}
void ValidationPropertiesThreshold::SetASMDeviationNotionalSolidsCentroid(double value) {
    d->ASMDeviationNotionalSolidsCentroid = value;
}

} // namespace Ykr::RW
