#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// A straight line, given by its placement and parameterization alone.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API Line final : public AbstractEntity,
                           public Is2DAccessors<Line>,
                           public TrsfAccessors<Line>,
                           public ParamAccessors<Line> {
    YKR_ENTITY(Line)
};

} // namespace Ykr::Crv
