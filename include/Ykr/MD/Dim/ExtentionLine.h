#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Dim/Extremity.h>
#include <Ykr/MD/Dim/Funnel.h>

namespace Ykr::MD::Dim {

/// The extension line of a dimension, with its funnel and its two extremities. Setters change only this object;
/// Commit() does nothing.
class YKR_API ExtentionLine final : public AbstractEntity {
    YKR_ENTITY(ExtentionLine)

public:
    const Funnel& GetFunnel() const;
    Funnel& GetFunnel();
    void SetFunnel(const Funnel& funnel);

    const Extremity& GetExtremity1() const;
    Extremity& GetExtremity1();
    void SetExtremity1(const Extremity& extremity1);

    const Extremity& GetExtremity2() const;
    Extremity& GetExtremity2();
    void SetExtremity2(const Extremity& extremity2);

    double GetLineSlant() const;
    void SetLineSlant(double lineSlant);

    unsigned short GetStyle() const;
    void SetStyle(unsigned short style);

    float GetThickness() const;
    void SetThickness(float thickness);
};

} // namespace Ykr::MD::Dim
