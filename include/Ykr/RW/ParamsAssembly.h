#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/RW/ParamsSearchDir.h>

namespace Ykr::RW {

/// Where a load looks for the files of an assembly. UseRootDirectory starts set, but clear in the block of a
/// ParamsLoad.
class YKR_API ParamsAssembly final {
    YKR_VALUE(ParamsAssembly)

public:
    signed char GetUseRootDirectory() const;
    void SetUseRootDirectory(signed char enabled);

    signed char GetRootDirRecursive() const;
    void SetRootDirRecursive(signed char enabled);

    const ParamsSearchDirArray& GetSearchDirectories() const;
    ParamsSearchDirArray& GetSearchDirectories();
    void SetSearchDirectories(const ParamsSearchDirArray& directories);

    const UTF8StringArray& GetPathDefinitions() const;
    UTF8StringArray& GetPathDefinitions();
};

} // namespace Ykr::RW
