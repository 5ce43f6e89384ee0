#include <Ykr/Graph/VPicturePattern.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(VPicturePattern)

unsigned int VPicturePattern::GetNextPatternIndex() const { return d->NextPatternIndex; }
void VPicturePattern::SetNextPatternIndex(unsigned int index) { d->NextPatternIndex = index; }

} // namespace Ykr::Graph
