#include <Ykr/RW/ParamsAssembly.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsAssembly)

signed char ParamsAssembly::GetUseRootDirectory() const { return d->UseRootDirectory; }
void ParamsAssembly::SetUseRootDirectory(signed char enabled) { d->UseRootDirectory = ToFlag(enabled); }

signed char ParamsAssembly::GetRootDirRecursive() const { return d->RootDirRecursive; }
void ParamsAssembly::SetRootDirRecursive(signed char enabled) { d->RootDirRecursive = ToFlag(enabled); }

const ParamsSearchDirArray& ParamsAssembly::GetSearchDirectories() const {
    return CachedArray<ParamsSearchDirArray>(d, d->SearchDirectories);
}
ParamsSearchDirArray& ParamsAssembly::GetSearchDirectories() {
    return CachedArray<ParamsSearchDirArray>(d, d->SearchDirectories);
}
void ParamsAssembly::SetSearchDirectories(const ParamsSearchDirArray& directories) {
    StoreArray(d, d->SearchDirectories, directories);
}

const UTF8StringArray& ParamsAssembly::GetPathDefinitions() const {
    return CachedArray<UTF8StringArray>(d, d->PathDefinitions);
}
UTF8StringArray& ParamsAssembly::GetPathDefinitions() { return CachedArray<UTF8StringArray>(d, d->PathDefinitions); }

} // namespace Ykr::RW
