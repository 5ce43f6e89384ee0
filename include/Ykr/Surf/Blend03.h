#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Surf.h>
#include <Ykr/Surf/CommonAccessors.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Surf {

/// A blend given by a list of points. Commit() creates a new surface, and is refused with a handle.
///
/// The eight arrays have one element for each point: resizing one resizes them all. Unlike the other surfaces, it can
/// only be moved.
class YKR_API Blend03 final : public AbstractEntity, public CommonAccessors<Blend03> {
    YKR_ENTITY(Blend03)
    YKR_MOVE_ONLY(Blend03)

public:
    /// A blend without a handle that holds a deep copy of the structure, whose arrays stay the caller's.
    explicit Blend03(const YkrSurfBlend03Data& data);

    const DoubleArray& GetParameters() const;
    DoubleArray& GetParameters();

    const LongArray& GetMultiplicities() const;
    LongArray& GetMultiplicities();

    const Vector3dArray& GetPositions() const;
    Vector3dArray& GetPositions();

    const DoubleArray& GetRail2AnglesV() const;
    DoubleArray& GetRail2AnglesV();

    const Vector3dArray& GetTangent() const;
    Vector3dArray& GetTangent();

    const DoubleArray& GetRail2DerivativesV() const;
    DoubleArray& GetRail2DerivativesV();

    const Vector3dArray& GetSecondDerivatives() const;
    Vector3dArray& GetSecondDerivatives();

    const DoubleArray& GetRail2SecondDerivatives() const;
    DoubleArray& GetRail2SecondDerivatives();

    double GetRail2ParameterV() const;
    void SetRail2ParameterV(double parameter);

    double GetTrimVMin() const;
    void SetTrimVMin(double min);

    double GetTrimVMax() const;
    void SetTrimVMax(double max);
};

} // namespace Ykr::Surf
