#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/Edge.h>

namespace Ykr::Topo {

/// The use of an edge by a loop, with the curve that traces it in the parameter plane of the face. Commit() creates it,
/// and is refused once there is a handle.
class YKR_API CoEdge final : public AbstractEntity {
    YKR_ENTITY(CoEdge)

public:
    unsigned char GetOrientationWithLoop() const;
    void SetOrientationWithLoop(unsigned char orientation);

    unsigned char GetOrientationUVWithLoop() const;
    void SetOrientationUVWithLoop(unsigned char orientation);

    const Edge& GetEdge() const;
    Edge& GetEdge();
    void SetEdge(const Edge& edge);

    const Crv::Base& GetUVCurve() const;
    Crv::Base& GetUVCurve();
    void SetUVCurve(const Crv::Base& curve);

    const CoEdge& GetNeighbor() const;
    CoEdge& GetNeighbor();
    void SetNeighbor(const CoEdge& neighbor);

    /// @name Queries
    /// The SDK writes the handle into the output, and so into the slot if that is an array element; the handle is not
    /// registered.
    /// @{

    /// Fetches `loop` on success, which ends its co-edge wrappers, this one too if it is among them. The status
    /// returned is that of the query, not of the fetch.
    YkrStatus GetLoop(Loop& loop);
    YkrStatus GetCurveAsAnalytics(double tolerance, Crv::Base& curve, YkrEAnalyticType& analyticType);
    YkrStatus SimplifyCurveWithAnalytics(double tolerance, const EntityTypeArray& types, Crv::Base& curve,
                                         YkrEAnalyticType& analyticType) const;
    /// @}
};

} // namespace Ykr::Topo
