#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// The list of views of a 3D annotation, as Annot3D::Get3DViewList() finds it.
class YKR_API ViewList final : public AbstractEntity {
    YKR_ENTITY(ViewList)

public:
    /// The table must have been committed.
    YkrStatus BindToTable(const DataTable& table);
};

} // namespace Ykr::PDF
