#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/NodesReferences.h>

namespace Ykr::PDF::Bom {

/// A row of the bill of materials of a model file: a name and a level.
class YKR_API ElementInfo final {
    YKR_VALUE(ElementInfo)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    int GetLevel() const;
    void SetLevel(int level);

    /// @name The lists of the SDK
    /// The rows and their node references, one each, given the helper that the PRC export of the model file filled.
    /// They hold the SDK's memory until they are destroyed, refilled or freed; copies of them are views without it.
    /// @{

    /// Gives both arrays what the SDK wrote, also on failure.
    static YkrStatus GetBOMInfo(const Asm::ModelFile& modelFile, const RW::ParamsPrcWriteHelper& helper,
                                signed char flag, ElementInfoArray& elements, NodesReferencesArray& references);
    /// Gives both lists back early, and leaves them empty; the references stay if the rows cannot go back.
    static YkrStatus FreeBOMInfo(const ElementInfoArray& elements, const NodesReferencesArray& references);
    /// @}
};

} // namespace Ykr::PDF::Bom
