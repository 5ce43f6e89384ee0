#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Graph {

/// The colours of a light, as indexes into the global colour table.
template <class Derived> class YKR_API LightColorAccessors {
public:
    unsigned int GetAmbientColorIndex() const;
    void SetAmbientColorIndex(unsigned int index);

    unsigned int GetDiffuseColorIndex() const;
    void SetDiffuseColorIndex(unsigned int index);

    unsigned int GetSpecularColorIndex() const;
    void SetSpecularColorIndex(unsigned int index);
};

/// Where a light is, and how it fades with the distance from there.
template <class Derived> class YKR_API LightLocationAccessors {
public:
    const Vector3d& GetLocation() const;
    Vector3d& GetLocation();
    void SetLocation(const Vector3d& location);

    double GetConstantAttenuation() const;
    void SetConstantAttenuation(double attenuation);

    double GetLinearAttenuation() const;
    void SetLinearAttenuation(double attenuation);

    double GetQuadraticAttenuation() const;
    void SetQuadraticAttenuation(double attenuation);
};

} // namespace Ykr::Graph
