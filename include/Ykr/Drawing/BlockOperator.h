#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/BlockAccessors.h>
#include <Ykr/Drawing/View.h>
#include <Ykr/Sdk/Drawing.h>

namespace Ykr::Drawing {

/// A block that also names an operator, and the view that results from it. Commit() creates it, and is refused once
/// there is a handle.
class YKR_API BlockOperator final : public AbstractEntity, public BlockAccessors<BlockOperator> {
    YKR_ENTITY(BlockOperator)

public:
    YkrEDrawingOperatorType GetType() const;
    void SetType(YkrEDrawingOperatorType type);

    const View& GetViewResult() const;
    View& GetViewResult();
    void SetViewResult(const View& view);
};

} // namespace Ykr::Drawing
