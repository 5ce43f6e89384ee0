#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Math/Fct3D.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A basis surface carried through a function of three variables: the Transfo, which is distinct from the
/// transformation that every surface has. Commit() creates a new surface, and is refused with a handle.
class YKR_API Transform final : public AbstractEntity, public CommonAccessors<Transform> {
    YKR_ENTITY(Transform)

public:
    const Math::Fct3D& GetTransfo() const;
    Math::Fct3D& GetTransfo();
    void SetTransfo(const Math::Fct3D& function);

    const Base& GetBasisSurf() const;
    Base& GetBasisSurf();
    void SetBasisSurf(const Base& surface);
};

} // namespace Ykr::Surf
