#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// The scene-node list of a 3D annotation, as Annot3D::Get3DNodeScene() finds it.
class YKR_API NodeScene final : public AbstractEntity {
    YKR_ENTITY(NodeScene)

public:
    /// The table must have been committed. The value is passed to the SDK as it is.
    YkrStatus BindToTable(const DataTable& table, int value);
};

} // namespace Ykr::PDF
