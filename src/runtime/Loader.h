#pragma once

#include "runtime/String.h"

namespace Ykr::Detail {

inline constexpr const char* kSdkFileName = "libYkrLIBS.so";

/// The directory as it goes before a file name: with a closing separator, or empty for a null or empty one.
String DirectoryPrefix(const char* directory);

/// Preloads what the SDK needs, opens it and binds every entry point, or else prints why not and undoes it all.
bool YkrSDKLoadLibraryA(const char* directory, unsigned int apiFlags);

/// Resets every entry point, closes the preloaded libraries in reverse order, and then the SDK.
void YkrSDKUnloadLibrary() noexcept;

/// Whether the SDK was started by Initialize() and has not been terminated or unloaded since. Only then does it take
/// back what it gave out; otherwise the library frees it.
bool IsSdkRunning();

} // namespace Ykr::Detail
