#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A tube of constant radius around a spine curve. Its origin is a second curve, not a point. Commit() creates a new
/// surface, and is refused with a handle.
class YKR_API Pipe final : public AbstractEntity, public CommonAccessors<Pipe> {
    YKR_ENTITY(Pipe)

public:
    double GetRadius() const;
    void SetRadius(double radius);

    const Crv::Base& GetSpine() const;
    Crv::Base& GetSpine();
    void SetSpine(const Crv::Base& curve);

    const Crv::Base& GetOrigin() const;
    Crv::Base& GetOrigin();
    void SetOrigin(const Crv::Base& curve);
};

} // namespace Ykr::Surf
