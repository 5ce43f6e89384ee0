#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A row of the global material table. Its four colours are indexes into the colour table, each with an alpha.
class YKR_API Material final {
    YKR_VALUE(Material)

public:
    unsigned int GetAmbient() const;
    void SetAmbient(unsigned int colorIndex);

    unsigned int GetDiffuse() const;
    void SetDiffuse(unsigned int colorIndex);

    unsigned int GetEmissive() const;
    void SetEmissive(unsigned int colorIndex);

    unsigned int GetSpecular() const;
    void SetSpecular(unsigned int colorIndex);

    double GetAmbientAlpha() const;
    void SetAmbientAlpha(double alpha);

    double GetDiffuseAlpha() const;
    void SetDiffuseAlpha(double alpha);

    double GetEmissiveAlpha() const;
    void SetEmissiveAlpha(double alpha);

    double GetSpecularAlpha() const;
    void SetSpecularAlpha(double alpha);

    double GetShininess() const;
    void SetShininess(double shininess);
};

} // namespace Ykr::Graph
