#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The thresholds of the STEP validation properties. Percentages start as 0.5, and deviations as 0.1.
class YKR_API ValidationPropertiesThreshold final {
    YKR_VALUE(ValidationPropertiesThreshold)

public:
    double GetGEOMPercentVolume() const;
    void SetGEOMPercentVolume(double value);

    double GetGEOMPercentSurfaceArea() const;
    void SetGEOMPercentSurfaceArea(double value);

    double GetGEOMPercentIndependentSurfaceArea() const;
    void SetGEOMPercentIndependentSurfaceArea(double value);

    double GetGEOMPercentIndependentCurveLength() const;
    void SetGEOMPercentIndependentCurveLength(double value);

    double GetGEOMDeviationCentroid() const;
    void SetGEOMDeviationCentroid(double value);

    double GetGEOMDeviationIndependentSurfaceCentroid() const;
    void SetGEOMDeviationIndependentSurfaceCentroid(double value);

    double GetGEOMDeviationIndependentCurveCentroid() const;
    void SetGEOMDeviationIndependentCurveCentroid(double value);

    double GetGEOMDeviationPointSetCentroid() const;
    void SetGEOMDeviationPointSetCentroid(double value);

    double GetGEOMDeviationBoundingBox() const;
    void SetGEOMDeviationBoundingBox(double value);

    double GetPMIPercentAffectedArea() const;
    void SetPMIPercentAffectedArea(double value);

    double GetPMIPercentAffectedCurveLength() const;
    void SetPMIPercentAffectedCurveLength(double value);

    double GetPMIPercentCurveLength() const;
    void SetPMIPercentCurveLength(double value);

    double GetPMIPercentSurfaceArea() const;
    void SetPMIPercentSurfaceArea(double value);

    double GetPMIDeviationCurveCentroid() const;
    void SetPMIDeviationCurveCentroid(double value);

    double GetPMIDeviationSurfaceCentroid() const;
    void SetPMIDeviationSurfaceCentroid(double value);

    double GetASMDeviationNotionalSolidsCentroid() const;
    void SetASMDeviationNotionalSolidsCentroid(double value);
};

} // namespace Ykr::RW
