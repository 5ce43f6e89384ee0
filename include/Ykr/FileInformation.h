#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// What the SDK can tell about a CAD file without loading it.
class YKR_API FileInformation final {
    YKR_VALUE(FileInformation)

public:
    /// Replaces the contents by those of a file. A failure keeps what the SDK wrote; one that writes nothing leaves the
    /// contents as they were.
    YkrStatus Get(const UTF8String& path);

    YkrEModellerType GetModellerType() const;
    void SetModellerType(YkrEModellerType type);

    UTF8String GetModelName() const;
    void SetModelName(const UTF8String& modelName);

    UTF8String GetSoftwareVersion() const;
    void SetSoftwareVersion(const UTF8String& softwareVersion);

    UTF8String GetAuthor() const;
    void SetAuthor(const UTF8String& author);

    UTF8String GetOrganization() const;
    void SetOrganization(const UTF8String& organization);

    int GetTimeStamp() const;
    void SetTimeStamp(int timeStamp);
};

} // namespace Ykr
