#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// A chain of curves of any kind, each with a sense.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API Composite final : public AbstractEntity,
                                public Is2DAccessors<Composite>,
                                public TrsfAccessors<Composite>,
                                public ParamAccessors<Composite> {
    YKR_ENTITY(Composite)

public:
    const BaseArray& GetCurves() const;
    BaseArray& GetCurves();
    void SetCurves(const BaseArray& curves);

    /// One for each curve. Resizing either array resizes the other: the first entries stay, and new senses are 0.
    const BoolArray& GetSenses() const;
    BoolArray& GetSenses();

    signed char GetClosed() const;
    void SetClosed(signed char closed);
};

} // namespace Ykr::Crv
