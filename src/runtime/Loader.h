#pragma once

#include "runtime/String.h"

#include <cstdint>

namespace Ykr::Detail {

inline constexpr const char* kSdkFileName = "libYkrLIBS.so";

/// The directory as it goes before a file name: with a closing separator, or empty for a null or empty one.
String DirectoryPrefix(const char* directory);

/// Preloads what the SDK needs, opens it and binds every entry point, or else prints why not and undoes it all.
bool YkrSDKLoadLibraryA(const char* directory, unsigned int apiFlags);

/// Resets every entry point, closes the preloaded libraries in reverse order, and then the SDK.
void YkrSDKUnloadLibrary() noexcept;

/// The number of a run of the SDK: from a start by Initialize() to the next Terminate() or Unload(). Each start has a
/// number of its own, an Initialize() after an Unload() included, even where the SDK says that it was started already.
/// What the SDK lends in one run is its to take back only in that run.
using SdkRun = std::uint32_t;

/// The run going on; 0 while the SDK does not run, which nothing that it lends is tagged with.
SdkRun CurrentSdkRun();

/// Whether the SDK runs, and in the run that lent something. Only then does it take that back; otherwise the library
/// frees it.
bool IsSdkRunning(SdkRun lentIn);

} // namespace Ykr::Detail
