#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/CoEdge.h>

namespace Ykr::Topo {

/// One boundary of a face, made of co-edges. Commit() creates it, and is refused once there is a handle.
class YKR_API Loop final : public AbstractEntity {
    YKR_ENTITY(Loop)

public:
    unsigned char GetOrientationWithSurface() const;
    void SetOrientationWithSurface(unsigned char orientation);

    const CoEdgeArray& GetCoEdges() const;
    CoEdgeArray& GetCoEdges();
    void SetCoEdges(const CoEdgeArray& coEdges);
};

} // namespace Ykr::Topo
