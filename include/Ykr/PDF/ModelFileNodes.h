#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Node.h>

namespace Ykr::PDF {

/// The scene nodes of a model file as its PRC export wrote them.
class YKR_API ModelFileNodes final {
    YKR_VALUE(ModelFileNodes)

public:
    /// Asks the SDK, given the helper that the export filled. A failure gives no nodes and is not reported.
    ModelFileNodes(const Asm::ModelFile& modelFile, const RW::ParamsPrcWriteHelper& helper);

    const NodeArray& GetNodes() const;
    NodeArray& GetNodes();
    /// Copies the nodes.
    void SetNodes(const NodeArray& nodes);
};

} // namespace Ykr::PDF
