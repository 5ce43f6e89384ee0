#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// One file of a loaded model, with the contexts recorded for it. See Asm::ModelFile::GetFilesContexts().
class YKR_API FileContext final {
    YKR_VALUE(FileContext)

public:
    UTF8String GetFileName() const;
    void SetFileName(const UTF8String& fileName);

    const UTF8StringArray& GetContexts() const;
    UTF8StringArray& GetContexts();
};

} // namespace Ykr
