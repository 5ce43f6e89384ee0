#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Asm {

/// An attachment of a SolidWorks occurrence, as ProductOccurrenceDataSLW holds them. A new one is all zero.
class YKR_API AttachmentsInfosSLW final {
    YKR_VALUE(AttachmentsInfosSLW)

public:
    /// The index of a representation item.
    int GetRiIndex() const;
    void SetRiIndex(int index);

    int GetConfigID() const;
    void SetConfigID(int configuration);

    UTF8String GetReplacedFilePath() const;
    void SetReplacedFilePath(const UTF8String& path);

    /// Changed through the array.
    const UTF8StringArray& GetPathsInAssemblyTree() const;
    UTF8StringArray& GetPathsInAssemblyTree();
};

} // namespace Ykr::Asm
