#include <Ykr/Topo/Shell.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Shell)

YkrBool Shell::GetClosed() const { return d->Closed; }
void Shell::SetClosed(signed char closed) { d->Closed = ToFlag(closed); }

const FaceArray& Shell::GetFaces() const { return CachedArray<FaceArray>(d, d->Faces); }
FaceArray& Shell::GetFaces() { return CachedArray<FaceArray>(d, d->Faces); }
void Shell::SetFaces(const FaceArray& faces) { StoreArray(d, d->Faces, faces); }

const ByteArray& Shell::GetOrientationWithShell() const { return CachedArray<ByteArray>(d, d->OrientationWithShell); }
ByteArray& Shell::GetOrientationWithShell() { return CachedArray<ByteArray>(d, d->OrientationWithShell); }

} // namespace Ykr::Topo
