#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Math {

/// A trigonometric function of one variable. Commit() creates a new function, and is refused with a handle.
class YKR_API Fct1DTrigonometric final : public AbstractEntity {
    YKR_ENTITY(Fct1DTrigonometric)

public:
    double GetAmplitude() const;
    void SetAmplitude(double amplitude);

    double GetPhase() const;
    void SetPhase(double phase);

    double GetFreq() const;
    void SetFreq(double frequency);

    double GetDCOffset() const;
    void SetDCOffset(double offset);
};

} // namespace Ykr::Math
