#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// The unique identifiers of the scene nodes that one row of a bill of materials stands for.
class YKR_API NodesReferences final {
    YKR_VALUE(NodesReferences)

public:
    const UTF8StringArray& GetUUIDsForNodes() const;
    UTF8StringArray& GetUUIDsForNodes();
};

} // namespace Ykr::PDF
