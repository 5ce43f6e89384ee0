#include <Ykr/Graph/VPicturePattern.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(VPicturePattern)

unsigned int VPicturePattern::GetNextPatternIndex() const { return d->NextPatternIndex; }
void VPicturePattern::SetNextPatternIndex(unsigned int index) { d->NextPatternIndex = index; }

const Tess::Markup& VPicturePattern::GetMarkupTess() const { return CachedEntity<Tess::Markup>(d, d->MarkupTess); }
Tess::Markup& VPicturePattern::GetMarkupTess() { return CachedEntity<Tess::Markup>(d, d->MarkupTess); }
void VPicturePattern::SetMarkupTess(const Tess::Markup& tessellation) { StoreHandle(d, d->MarkupTess, tessellation); }

} // namespace Ykr::Graph
