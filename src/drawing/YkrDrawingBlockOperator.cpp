#include <Ykr/Drawing/BlockOperator.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(BlockOperator)

YkrEDrawingOperatorType BlockOperator::GetType() const { return d->Type; }
void BlockOperator::SetType(YkrEDrawingOperatorType type) { d->Type = type; }

const View& BlockOperator::GetViewResult() const { return CachedEntity<View>(d, d->ViewResult); }
View& BlockOperator::GetViewResult() { return CachedEntity<View>(d, d->ViewResult); }
void BlockOperator::SetViewResult(const View& view) { StoreHandle(d, d->ViewResult, view); }

} // namespace Ykr::Drawing
