#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/BrepData.h>

namespace Ykr::Misc {

/// Designates a topological item of a B-rep by its type and a list of indexes. Commit() creates it, once.
class YKR_API ReferenceOnTopology final : public AbstractEntity {
    YKR_ENTITY(ReferenceOnTopology)

public:
    YkrEEntityType GetTopoItemType() const;
    void SetTopoItemType(YkrEEntityType type);

    const Topo::BrepData& GetBrep() const;
    Topo::BrepData& GetBrep();
    void SetBrep(const Topo::BrepData& brep);

    const UnsignedLongArray& GetAdditionalIndexes() const;
    UnsignedLongArray& GetAdditionalIndexes();
};

} // namespace Ykr::Misc
