#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::Dim {

/// The unit, factors and separators that the value of a dimension is written with. Setters change only this object;
/// Commit() does nothing.
class YKR_API ValueFormat final : public AbstractEntity {
    YKR_ENTITY(ValueFormat)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    int GetType() const;
    void SetType(int type);

    int GetUnit() const;
    void SetUnit(int unit);

    double GetGlobFact() const;
    void SetGlobFact(double globFact);

    int GetNulFac_1() const;
    void SetNulFac_1(int nulFac1);

    int GetNulFac_2() const;
    void SetNulFac_2(int nulFac2);

    int GetExise() const;
    void SetExise(int exise);

    int GetSep1000() const;
    void SetSep1000(int sep1000);

    double GetFact_1() const;
    void SetFact_1(double fact1);

    double GetFact_2() const;
    void SetFact_2(double fact2);

    double GetFact_3() const;
    void SetFact_3(double fact3);

    double GetValPos_1() const;
    void SetValPos_1(double valPos1);

    double GetValPos_2() const;
    void SetValPos_2(double valPos2);

    double GetValPos_3() const;
    void SetValPos_3(double valPos3);

    UTF8String GetSepar_1() const;
    void SetSepar_1(const UTF8String& separ1);

    UTF8String GetSepar_2() const;
    void SetSepar_2(const UTF8String& separ2);

    UTF8String GetSepar_3() const;
    void SetSepar_3(const UTF8String& separ3);

    double GetSepScl_1() const;
    void SetSepScl_1(double sepScl1);

    double GetSepScl_2() const;
    void SetSepScl_2(double sepScl2);

    double GetSepScl_3() const;
    void SetSepScl_3(double sepScl3);

    double GetSepPos_1() const;
    void SetSepPos_1(double sepPos1);

    double GetSepPos_2() const;
    void SetSepPos_2(double sepPos2);

    double GetSepPos_3() const;
    void SetSepPos_3(double sepPos3);

    double GetRestY() const;
    void SetRestY(double restY);

    int GetFinZer() const;
    void SetFinZer(int finZer);

    int GetSepNum() const;
    void SetSepNum(int sepNum);

    int GetTypFrac() const;
    void SetTypFrac(int typFrac);

    int GetSepDen() const;
    void SetSepDen(int sepDen);

    double GetOperY() const;
    void SetOperY(double operY);

    int GetNulOther() const;
    void SetNulOther(int nulOther);

    double GetResScl() const;
    void SetResScl(double resScl);

    int GetFact() const;
    void SetFact(int fact);

    double GetRestX() const;
    void SetRestX(double restX);
};

} // namespace Ykr::MD::Dim
