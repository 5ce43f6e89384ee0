#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/EdgeCurveAccessors.h>
#include <Ykr/Topo/Vertex.h>

namespace Ykr::Topo {

/// A 3D curve between two vertices, which co-edges share. Commit() creates it, and is refused once there is a handle.
class YKR_API Edge final : public AbstractEntity, public EdgeCurveAccessors<Edge> {
    YKR_ENTITY(Edge)

public:
    const Vertex& GetStartVertex() const;
    Vertex& GetStartVertex();
    void SetStartVertex(const Vertex& vertex);

    const Vertex& GetEndVertex() const;
    Vertex& GetEndVertex();
    void SetEndVertex(const Vertex& vertex);

    double GetTolerance() const;
    void SetTolerance(double tolerance);
};

} // namespace Ykr::Topo
