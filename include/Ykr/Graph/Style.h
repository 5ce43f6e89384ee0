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

    YkrBool GetVPicture() const;
    void SetVPicture(YkrBool vPicture);

    unsigned int GetLinePatternIndex() const;
    void SetLinePatternIndex(unsigned int index);

    YkrBool GetIsMaterial() const;
    void SetIsMaterial(YkrBool isMaterial);

    unsigned int GetRgbColorIndex() const;
    void SetRgbColorIndex(unsigned int index);

    YkrBool GetIsTransparencyDefined() const;
    void SetIsTransparencyDefined(YkrBool isDefined);

    unsigned char GetTransparency() const;
    void SetTransparency(unsigned char transparency);

    YkrBool GetSpecialCulling() const;
    void SetSpecialCulling(YkrBool culling);

    YkrBool GetFrontCulling() const;
    void SetFrontCulling(YkrBool culling);

    YkrBool GetBackCulling() const;
    void SetBackCulling(YkrBool culling);

    YkrBool GetNoLight() const;
    void SetNoLight(YkrBool noLight);

    YkrERenderingMode GetRenderingMode() const;
    void SetRenderingMode(YkrERenderingMode mode);
};

} // namespace Ykr::Graph
