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
    /// The arrays hold the SDK's lists until they are destroyed, refilled or freed. A copy-constructed array shares
    /// its source's list and element wrappers, so what is done through either shows in both, and the list goes back
    /// to the SDK once: when the last of the two is destroyed, or when either is refilled or freed. An array assigned
    /// from one gets its own copy of the elements, which FreeBOMInfo() only empties.
    /// @{

    /// Gives both arrays what the SDK wrote, also when it reports a failure.
    static YkrStatus GetBOMInfo(const Asm::ModelFile& modelFile, const RW::ParamsPrcWriteHelper& helper,
                                signed char flag, ElementInfoArray& elements, NodesReferencesArray& references);
    /// Gives both lists back early, and leaves them empty; the references stay if the rows cannot go back.
    static YkrStatus FreeBOMInfo(const ElementInfoArray& elements, const NodesReferencesArray& references);
    /// @}
};

} // namespace Ykr::PDF::Bom
