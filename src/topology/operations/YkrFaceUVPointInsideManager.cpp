/*
 * Implements an entity bound to a create function, with a face size as its one field.
 */
#include <Ykr/FaceUVPointInsideManager.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_ENTITY(FaceUVPointInsideManager)

unsigned int FaceUVPointInsideManager::GetFaceSize() const { return d->FaceSize; }
void FaceUVPointInsideManager::SetFaceSize(unsigned int faceSize) { d->FaceSize = faceSize; }

} // namespace Ykr
