#include <Ykr/Graph/HatchingPatternLine.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(HatchingPatternLine)

const Vector2d& HatchingPatternLine::GetStart() const { return CachedRecord<Vector2d>(d, d->Start); }
Vector2d& HatchingPatternLine::GetStart() { return CachedRecord<Vector2d>(d, d->Start); }
void HatchingPatternLine::SetStart(const Vector2d& start) { StoreRecord(d, d->Start, start); }

const Vector2d& HatchingPatternLine::GetOffset() const { return CachedRecord<Vector2d>(d, d->Offset); }
Vector2d& HatchingPatternLine::GetOffset() { return CachedRecord<Vector2d>(d, d->Offset); }
void HatchingPatternLine::SetOffset(const Vector2d& offset) { StoreRecord(d, d->Offset, offset); }

double HatchingPatternLine::GetAngle() const { return d->Angle; }
void HatchingPatternLine::SetAngle(double angle) { d->Angle = angle; }

unsigned int HatchingPatternLine::GetStyleIndex() const { return d->StyleIndex; }
void HatchingPatternLine::SetStyleIndex(unsigned int index) { d->StyleIndex = index; }

} // namespace Ykr::Graph
