#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Graph.h>

namespace Ykr::Graph {

/// A row of the global style table: how lines and faces are displayed. Its indexes name rows of the line-pattern and
/// colour tables, and are stored unchecked.
class YKR_API Style final {
    YKR_VALUE(Style)

public:
    double GetWidth() const;
    void SetWidth(double width);

    signed char GetVPicture() const;
    void SetVPicture(signed char vPicture);

    unsigned int GetLinePatternIndex() const;
    void SetLinePatternIndex(unsigned int index);

    signed char GetIsMaterial() const;
    void SetIsMaterial(signed char isMaterial);

    unsigned int GetRgbColorIndex() const;
    void SetRgbColorIndex(unsigned int index);

    signed char GetIsTransparencyDefined() const;
    void SetIsTransparencyDefined(signed char isDefined);

    unsigned char GetTransparency() const;
    void SetTransparency(unsigned char transparency);

    signed char GetSpecialCulling() const;
    void SetSpecialCulling(signed char culling);

    signed char GetFrontCulling() const;
    void SetFrontCulling(signed char culling);

    signed char GetBackCulling() const;
    void SetBackCulling(signed char culling);

    signed char GetNoLight() const;
    void SetNoLight(signed char noLight);

    YkrERenderingMode GetRenderingMode() const;
    void SetRenderingMode(YkrERenderingMode mode);
};

} // namespace Ykr::Graph
