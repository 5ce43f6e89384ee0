#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Interval.h>
#include <Ykr/Math/Fct1D.h>

namespace Ykr::Crv {

/// A curve whose coordinates are three functions of the parameter, which is limited to a maximal interval.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API Equation final : public AbstractEntity,
                               public Is2DAccessors<Equation>,
                               public TransformationAccessors<Equation>,
                               public ParamAccessors<Equation> {
    YKR_ENTITY(Equation)

public:
    const Interval& GetMaxInterval() const;
    Interval& GetMaxInterval();
    void SetMaxInterval(const Interval& interval);

    const Math::Fct1D& GetFunctionX() const;
    Math::Fct1D& GetFunctionX();
    void SetFunctionX(const Math::Fct1D& function);

    const Math::Fct1D& GetFunctionY() const;
    Math::Fct1D& GetFunctionY();
    void SetFunctionY(const Math::Fct1D& function);

    const Math::Fct1D& GetFunctionZ() const;
    Math::Fct1D& GetFunctionZ();
    void SetFunctionZ(const Math::Fct1D& function);
};

} // namespace Ykr::Crv
