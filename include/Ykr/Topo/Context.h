#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Topo {

/// The settings that a body refers to: its precision and its scale. Commit() creates it, and is refused once there is a
/// handle.
class YKR_API Context final : public AbstractEntity {
    YKR_ENTITY(Context)

public:
    char GetBehaviour() const;
    void SetBehaviour(char behaviour);

    double GetGranularity() const;
    void SetGranularity(double granularity);

    double GetTolerance() const;
    void SetTolerance(double tolerance);

    YkrBool GetHaveSmallestFaceThickness() const;
    void SetHaveSmallestFaceThickness(signed char haveSmallestFaceThickness);

    double GetSmallestThickness() const;
    void SetSmallestThickness(double thickness);

    YkrBool GetHaveScale() const;
    void SetHaveScale(signed char haveScale);

    double GetScale() const;
    void SetScale(double scale);
};

} // namespace Ykr::Topo
