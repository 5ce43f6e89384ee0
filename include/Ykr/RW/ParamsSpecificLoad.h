#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/RW/ParamsCatiaV4.h>
#include <Ykr/RW/ParamsCatiaV5.h>
#include <Ykr/RW/ParamsIFC.h>
#include <Ykr/RW/ParamsIGES.h>
#include <Ykr/RW/ParamsInventor.h>
#include <Ykr/RW/ParamsJT.h>
#include <Ykr/RW/ParamsParasolid.h>
#include <Ykr/RW/ParamsProE.h>
#include <Ykr/RW/ParamsRevit.h>
#include <Ykr/RW/ParamsRhino.h>
#include <Ykr/RW/ParamsSolidworks.h>
#include <Ykr/RW/ParamsStep.h>
#include <Ykr/RW/ParamsUnigraphics.h>

namespace Ykr::RW {

/// The read options that apply to one CAD format only, a block for each format.
class YKR_API ParamsSpecificLoad final {
    YKR_VALUE(ParamsSpecificLoad)

public:
    const ParamsCatiaV4& GetCatiaV4() const;
    ParamsCatiaV4& GetCatiaV4();
    void SetCatiaV4(const ParamsCatiaV4& options);

    const ParamsCatiaV5& GetCatiaV5() const;
    ParamsCatiaV5& GetCatiaV5();
    void SetCatiaV5(const ParamsCatiaV5& options);

    const ParamsUnigraphics& GetUnigraphics() const;
    ParamsUnigraphics& GetUnigraphics();
    void SetUnigraphics(const ParamsUnigraphics& options);

    const ParamsProE& GetProE() const;
    ParamsProE& GetProE();
    void SetProE(const ParamsProE& options);

    const ParamsStep& GetStep() const;
    ParamsStep& GetStep();
    void SetStep(const ParamsStep& options);

    const ParamsIGES& GetIGES() const;
    ParamsIGES& GetIGES();
    void SetIGES(const ParamsIGES& options);

    const ParamsIFC& GetIFC() const;
    ParamsIFC& GetIFC();
    void SetIFC(const ParamsIFC& options);

    const ParamsJT& GetJT() const;
    ParamsJT& GetJT();
    void SetJT(const ParamsJT& options);

    const ParamsParasolid& GetParasolid() const;
    ParamsParasolid& GetParasolid();
    void SetParasolid(const ParamsParasolid& options);

    const ParamsSolidworks& GetSolidworks() const;
    ParamsSolidworks& GetSolidworks();
    void SetSolidworks(const ParamsSolidworks& options);

    const ParamsInventor& GetInventor() const;
    ParamsInventor& GetInventor();
    void SetInventor(const ParamsInventor& options);

    const ParamsRhino& GetRhino() const;
    ParamsRhino& GetRhino();
    void SetRhino(const ParamsRhino& options);

    const ParamsRevit& GetRevit() const;
    ParamsRevit& GetRevit();
    void SetRevit(const ParamsRevit& options);
};

} // namespace Ykr::RW
