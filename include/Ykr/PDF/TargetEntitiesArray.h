#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/TargetEntity.h>

namespace Ykr::PDF {

/// What Anim::Motion::GetEntitiesFromName() found: one array of target entities for each name, and the status.
class YKR_API TargetEntitiesArray final {
public:
    /// No arrays, status 0.
    TargetEntitiesArray();
    /// Leaves `other` fit only to be destroyed or assigned to.
    TargetEntitiesArray(TargetEntitiesArray&& other) noexcept;
    /// Exchanges the contents.
    TargetEntitiesArray& operator=(TargetEntitiesArray&& other) noexcept;
    ~TargetEntitiesArray();

    /// The index is not checked.
    const TargetEntityArray& GetTargets(unsigned int index) const;
    unsigned int GetNumberOfTargetArrays() const;
    YkrStatus GetStatus() const;

private:
    friend class Anim::Motion;
    struct Private;
    /// Takes ownership of `adopted`, as the library's other classes adopt theirs.
    explicit TargetEntitiesArray(Private* adopted) noexcept;
    Private* d; ///< Owned; a raw pointer keeps <memory> out of the public headers.
};

} // namespace Ykr::PDF
