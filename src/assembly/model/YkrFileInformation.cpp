/*
 * Reads the descriptive data of a file, such as its modeller, author and time stamp, straight from
 * a path. Get fills this object's own record through the SDK, and the getters then read from that
 * record; the setters change only the record and not the file.
 */
#include <Ykr/FileInformation.h>

#include <Ykr/Sdk/EntryPoints/General.h>

#include "assembly/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(FileInformation)

YkrStatus FileInformation::Get(const UTF8String& path) {
    // The object itself is the receiver, so values set before belong to the old record and should
    // not be relied on after the call.
    return ReceiveData(*this,
                       [&](YkrFileInformationData* data) { return Call(YkrGetFileInformation, path.c_str(), data); });
}

YkrEModellerType FileInformation::GetModellerType() const { return d->ModellerType; }
void FileInformation::SetModellerType(YkrEModellerType type) { d->ModellerType = type; }

UTF8String FileInformation::GetModelName() const { return d->ModelName; }
void FileInformation::SetModelName(const UTF8String& modelName) { StoreText(d, d->ModelName, modelName); }

UTF8String FileInformation::GetSoftwareVersion() const { return d->SoftwareVersion; }
void FileInformation::SetSoftwareVersion(const UTF8String& softwareVersion) {
    StoreText(d, d->SoftwareVersion, softwareVersion);
}

UTF8String FileInformation::GetAuthor() const { return d->Author; }
void FileInformation::SetAuthor(const UTF8String& author) { StoreText(d, d->Author, author); }

UTF8String FileInformation::GetOrganization() const { return d->Organization; }
void FileInformation::SetOrganization(const UTF8String& organization) { StoreText(d, d->Organization, organization); }

// The number is passed on as stored, with no conversion to a date.
int FileInformation::GetTimeStamp() const { return d->TimeStamp; }
void FileInformation::SetTimeStamp(int timeStamp) { d->TimeStamp = timeStamp; }

} // namespace Ykr
