#pragma once

#include <Ykr/Crv/PolyLine.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/Edge.h>
#include <Ykr/Topo/Face.h>

namespace Ykr::HLR {

/// A projected curve, with the edge and the faces that it comes from.
class YKR_API Curve final {
    YKR_VALUE(Curve)

public:
    const Crv::PolyLine& GetProjectedPolyLine() const;
    Crv::PolyLine& GetProjectedPolyLine();
    void SetProjectedPolyLine(const Crv::PolyLine& polyLine);

    const Topo::Edge& GetTopoEdge() const;
    Topo::Edge& GetTopoEdge();
    void SetTopoEdge(const Topo::Edge& edge);

    const Topo::Face& GetTopoFirstFace() const;
    Topo::Face& GetTopoFirstFace();
    void SetTopoFirstFace(const Topo::Face& face);

    const Topo::Face& GetTopoSecondFace() const;
    Topo::Face& GetTopoSecondFace();
    void SetTopoSecondFace(const Topo::Face& face);

    YkrBool GetFirstFaceIsSection() const;
    void SetFirstFaceIsSection(signed char firstFaceIsSection);

    YkrBool GetSecondFaceIsSection() const;
    void SetSecondFaceIsSection(signed char secondFaceIsSection);

    unsigned char GetType() const;
    void SetType(unsigned char type);

    YkrBool GetIsHidden() const;
    void SetIsHidden(signed char isHidden);

    YkrBool GetIsEdge() const;
    void SetIsEdge(signed char isEdge);

    YkrBool GetIsSection() const;
    void SetIsSection(signed char isSection);

    YkrBool GetIsSilhouette() const;
    void SetIsSilhouette(signed char isSilhouette);

    YkrBool GetIsTanEdge() const;
    void SetIsTanEdge(signed char isTanEdge);
};

} // namespace Ykr::HLR
