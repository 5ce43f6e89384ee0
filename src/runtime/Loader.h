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

/// The number of a run of the SDK, told by the SDK's state rather than by the library's calls. A run begins with an
/// Initialize() whose YkrDllInitialize answers 0, and ends with a Terminate() whose YkrDllTerminate succeeds, or that
/// finds the SDK not initialised. It outlives Unload(), which does not terminate the SDK: a Load() that finds the SDK
/// initialised (YkrDllIsInitialized answers 0) goes on with it, or begins one if none was going on, and one that finds
/// it not initialised ends it, since the SDK lost its state. An Initialize() that answers -200 goes on with the run
/// too, and begins one only if none is going on. What the SDK lends in one run is its to take back only in that run.
using SdkRun = std::uint32_t;

/// The run going on; 0 while the SDK does not run or nothing is loaded, which nothing that it lends is tagged with.
SdkRun CurrentSdkRun();

/// Whether the SDK is loaded and runs, in the run that lent something. Only then does it take that back; otherwise the
/// library frees it. While nothing is loaded nothing goes back, though the run may go on after the next Load().
bool IsSdkRunning(SdkRun lentIn);

} // namespace Ykr::Detail
