#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// A basis curve offset by a distance, with a vector.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API Offset final : public AbstractEntity,
                             public Is2DAccessors<Offset>,
                             public TransformationAccessors<Offset>,
                             public ParameterizationAccessors<Offset> {
    YKR_ENTITY(Offset)

public:
    const Base& GetBasisCurve() const;
    Base& GetBasisCurve();
    void SetBasisCurve(const Base& curve);

    double GetOffset() const;
    void SetOffset(double distance);

    const Vector3d& GetVector() const;
    Vector3d& GetVector();
    void SetVector(const Vector3d& vector);
};

} // namespace Ykr::Crv
