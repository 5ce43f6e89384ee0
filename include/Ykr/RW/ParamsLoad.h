#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/RW/ParamsAssembly.h>
#include <Ykr/RW/ParamsGeneral.h>
#include <Ykr/RW/ParamsIncrementalLoad.h>
#include <Ykr/RW/ParamsMultiEntries.h>
#include <Ykr/RW/ParamsPmi.h>
#include <Ykr/RW/ParamsSpecificLoad.h>
#include <Ykr/RW/ParamsTessellation.h>

namespace Ykr::RW {

/// All that the loaders of Asm::ModelFile are told about how to read a file. Values are not validated here. Three
/// blocks start otherwise than the same class built alone: the tessellation's level of detail, the assembly's
/// UseRootDirectory and the entries' LoadDefault are all 0.
class YKR_API ParamsLoad final {
    YKR_VALUE(ParamsLoad)

public:
    const ParamsGeneral& GetGeneral() const;
    ParamsGeneral& GetGeneral();
    void SetGeneral(const ParamsGeneral& options);

    const ParamsPmi& GetPmi() const;
    ParamsPmi& GetPmi();
    void SetPmi(const ParamsPmi& options);

    const ParamsTessellation& GetTessellation() const;
    ParamsTessellation& GetTessellation();
    void SetTessellation(const ParamsTessellation& options);

    const ParamsAssembly& GetAssembly() const;
    ParamsAssembly& GetAssembly();
    void SetAssembly(const ParamsAssembly& options);

    const ParamsMultiEntries& GetMultiEntries() const;
    ParamsMultiEntries& GetMultiEntries();
    void SetMultiEntries(const ParamsMultiEntries& options);

    const ParamsSpecificLoad& GetSpecifics() const;
    ParamsSpecificLoad& GetSpecifics();
    void SetSpecifics(const ParamsSpecificLoad& options);

    const ParamsIncrementalLoad& GetIncremental() const;
    ParamsIncrementalLoad& GetIncremental();
    void SetIncremental(const ParamsIncrementalLoad& options);
};

} // namespace Ykr::RW
