#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Domain.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Topo/Loop.h>

namespace Ykr::Topo {

/// A piece of a surface, bounded by loops. Commit() creates it, and is refused once there is a handle.
class YKR_API Face final : public AbstractEntity {
    YKR_ENTITY(Face)

public:
    const Surf::Base& GetSurface() const;
    Surf::Base& GetSurface();
    void SetSurface(const Surf::Base& surface);

    YkrBool GetHasTrimDomain() const;
    void SetHasTrimDomain(signed char hasTrimDomain);

    const Domain& GetSurfaceDomain() const;
    Domain& GetSurfaceDomain();
    void SetSurfaceDomain(const Domain& domain);

    const LoopArray& GetLoops() const;
    LoopArray& GetLoops();
    void SetLoops(const LoopArray& loops);

    unsigned int GetOuterLoopIndex() const;
    void SetOuterLoopIndex(unsigned int index);

    double GetTolerance() const;
    void SetTolerance(double tolerance);

    YkrStatus ComputeFaceArea(const Context& context, double& area);

    YkrStatus UVPointInside(const FaceUVPointInsideManager& manager, const Vector2d& point, double tolerance,
                            unsigned char& classification);
};

} // namespace Ykr::Topo
