#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Math/Fct3D.h>

namespace Ykr::Crv {

/// A basis curve carried through a function of three variables.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API Transform final : public AbstractEntity,
                                public Is2DAccessors<Transform>,
                                public TransformationAccessors<Transform>,
                                public ParameterizationAccessors<Transform> {
    YKR_ENTITY(Transform)

public:
    const Math::Fct3D& GetTransformationFunction() const;
    Math::Fct3D& GetTransformationFunction();
    void SetTransformationFunction(const Math::Fct3D& function);

    const Base& GetBasisCurve() const;
    Base& GetBasisCurve();
    void SetBasisCurve(const Base& curve);
};

} // namespace Ykr::Crv
