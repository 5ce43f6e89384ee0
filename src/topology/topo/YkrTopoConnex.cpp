#include <Ykr/Topo/Connex.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Connex)

const ShellArray& Connex::GetShells() const { return CachedArray<ShellArray>(d, d->Shells); }
ShellArray& Connex::GetShells() { return CachedArray<ShellArray>(d, d->Shells); }
void Connex::SetShells(const ShellArray& shells) { StoreArray(d, d->Shells, shells); }

} // namespace Ykr::Topo
