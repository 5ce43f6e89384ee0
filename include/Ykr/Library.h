#pragma once

#include <Ykr/Sdk/Core.h>

namespace Ykr {

/// The version of the loaded SDK.
struct Version {
    std::int32_t Major;
    std::int32_t Minor;
};

/// @name Start-up and shut-down
/// The order is Load(), Initialize(), the work, Terminate(), Unload(), on one thread. While the SDK is not loaded,
/// every other call into it gives -201, or an empty result where there is no status. An operation that gives -201 so
/// changes none of its outputs and nothing that it is called on, but for the status that a wrapper keeps of its last
/// fetch or commit: where a comment says that an output is replaced or that references end "whatever the status", it
/// means whatever the SDK answers.
/// @{

/// Opens `libYkrLIBS.so` from `directory`, after the libraries that it needs, and binds all its entry points. Those
/// libraries are opened only if the first of them, `libTD_Alloc.so`, is found; a later one may be missing. A null
/// or empty directory opens each file by its bare name, for the dynamic loader to look for on its search path;
/// only if `libTD_Alloc.so` is not found there but in the current directory do all files, the SDK's included, come
/// from the current directory. `disableSigsegv` switches the SDK's own handling of SIGSEGV off.
/// @return 0, also if it was loaded already; -1 if it could not be loaded, with nothing left open: an SDK that cannot
///         be opened is reported with the dynamic loader's message on the standard output stream, missing entry points
///         by name on the standard error stream, and a missing lookup function not at all; or the failure of the
///         version query, in which case the SDK is loaded all the same.
YKR_API YkrStatus Load(const char* directory, bool disableSigsegv);
/// Load() with the SDK's own SIGSEGV handling left on.
YKR_API YkrStatus Load(const char* directory);
/// The flags go to the SDK with every lookup of an entry point. They start as 1, and stay in force for later loads;
/// they are kept even when the SDK is loaded already, for the next load.
YKR_API YkrStatus Load(const char* directory, unsigned int flags, bool disableSigsegv);
YKR_API YkrStatus Load(const char* directory, unsigned int flags);
/// Closes the SDK without terminating it. Always 0.
YKR_API YkrStatus Unload();
YKR_API bool IsLoaded();
/// 0.0 while the SDK is not loaded.
YKR_API const Version& GetLoadedVersion();

/// Starts the SDK and gives it Allocate() and Free(); -200 if it runs already.
/// @throws std::logic_error if the SDK is not loaded.
YKR_API YkrStatus Initialize();
/// Ends the PDF library and the SDK; 0 if it does not run. @throws std::logic_error if the SDK is not loaded, having
/// changed nothing: the PDF library is left to the next Load() of an SDK that is still initialised to end.
YKR_API YkrStatus Terminate();
/// @throws std::logic_error if the SDK is not loaded.
YKR_API bool IsInitialized();

/// Needed before any work on PDF documents; 0 if done already.
YKR_API YkrStatus InitializePDFLibAndResourceDirectory(const char* directory);
/// 0 if the PDF library was not started or was ended since, without a call. While the SDK is not loaded, -201: the
/// PDF library goes on with the SDK, which Unload() does not terminate, and a call after the next Load() ends it, if
/// that Load() finds the SDK still initialised.
YKR_API YkrStatus TerminatePDFLib();
YKR_API bool IsPDFLibInitialized();
/// @}

/// @name Callbacks
/// @{

/// On success, `message` and `warning` also serve LogMessage(), LogWarning() and LogError(); null silences them.
YKR_API YkrStatus SetCallbacksReport(int (*message)(char* text), int (*warning)(char* code, char* text),
                                     int (*error)(char* code, char* text));
/// They must use the system's heap, because the library frees what the SDK allocates and the other way round.
YKR_API YkrStatus SetCallbacksMemory(void* (*allocate)(std::size_t size), void (*release)(void* pointer));
/// All six go to the SDK as they are; it keeps the address of `flag`.
YKR_API YkrStatus SetCallbacksProgress(void (*first)(int value), void (*second)(int value), void (*third)(int value),
                                       void (*fourth)(), void (*fifth)(char* text), int& flag);
YKR_API YkrStatus SetCallbackAPITrace(void (*trace)(const char* firstText, unsigned int count, const char** texts,
                                                    const char* lastText));

/// Writes to the standard output.
YKR_API int fnDefaultMessage(char* message);
/// Writes "[Warning] [code]: message" to the standard error stream.
YKR_API int fnDefaultWarning(char* code, char* message);
/// Writes "[ERROR] [code]: message" to the standard error stream.
YKR_API int fnDefaultError(char* code, char* message);
/// @}

/// @name Logging
/// These format as `printf` does, cut the text to 255 bytes, and hand it to a report callback.
/// @{
YKR_API void LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
YKR_API void LogWarning(const char* code, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Reports through the warning callback, like LogWarning().
YKR_API void LogError(const char* code, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// @}

/// @name Text encodings
/// The caller provides enough room in `output`. While the SDK is not loaded, its first byte is set to zero.
/// @{
YKR_API YkrStatus UTF8ToUnicode(const char* input, char* output);
YKR_API YkrStatus UnicodeToUTF8(const char* input, char* output);
YKR_API YkrStatus UTF8ToUTF16(const char* input, char* output);
YKR_API YkrStatus UTF16ToUTF8(const char* input, char* output);
/// @}

YKR_API YkrStatus GetFileFormat(const char* path, YkrEModellerType& format);
YKR_API YkrStatus CheckFileFormat(const char* path, YkrEModellerType format);

/// The SDK's own text for a status, which stays the SDK's; null while it is not loaded.
YKR_API const char* GetErrorMessage(YkrStatus status);

} // namespace Ykr

/// The text that the SDK's font check gives for the font, or null. The library neither copies nor frees it.
YKR_API char* GetPDFFontName(const char* name);
YKR_API bool IsPDFFontSupported(const char* name);
