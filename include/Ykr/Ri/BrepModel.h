#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/BrepData.h>

namespace Ykr::Ri {

/// An item that is a solid or surface model in boundary representation. Commit() creates it, and Edit() changes it.
class YKR_API BrepModel final : public AbstractEntity {
    YKR_ENTITY(BrepModel)

public:
    signed char GetSolid() const;
    void SetSolid(signed char solid);

    const Topo::BrepData& GetBrepData() const;
    Topo::BrepData& GetBrepData();
    void SetBrepData(const Topo::BrepData& brepData);

    /// Sends the local changes to the existing item. It neither fetches nor stores the status.
    YkrStatus Edit();

    /// Gives `section` the handle of a new set, and fetches it on success.
    YkrStatus ComputePlanarSection(const PlanarSection& plane, Set& section);

    /// The SDK reads the options in `properties` and writes the results there.
    YkrStatus ComputePhysicalProperties(const Vector3d& vector, PhysicalProperties& properties) const;

    /// `sewn` is replaced whatever the status, and may be `models` itself.
    static YkrStatus Sew(const BrepModelArray& models, double tolerance, const SewOptions& options,
                         BrepModelArray& sewn);
};

} // namespace Ykr::Ri
