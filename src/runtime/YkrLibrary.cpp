#include <Ykr/Library.h>

#include <Ykr/Sdk/EntryPoints/Dll.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>
#include <Ykr/Sdk/EntryPoints/PDF.h>

#include "runtime/Call.h"
#include "runtime/Loader.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace Ykr {
namespace {

/// The version of the SDK's interface that the library is written for.
constexpr Version kInterfaceVersion{13, 1};

bool sdkLoaded = false;
Detail::SdkRun lastRun = 0;
Detail::SdkRun runGoingOn = 0; ///< 0 while the SDK does not run; kept while nothing is loaded.
/// The run going on while the SDK is loaded, and 0 while it is not: the run that what the SDK lends now belongs to.
/// Kept apart so that every fetch and give-back reads one variable.
Detail::SdkRun runLending = 0;
/// Whether the PDF library was started and not ended since. Kept while nothing is loaded, as the run is; a Load() that
/// finds the SDK not initialised clears it.
bool pdfLibInitialized = false;
Version loadedVersion{};
unsigned int apiFlags = 1;
int (*reportMessage)(char* text) = fnDefaultMessage;
int (*reportWarning)(char* code, char* text) = fnDefaultWarning;

int PrintReport(const char* severity, const char* code, const char* message) {
    std::fprintf(stderr, "[%s] [%s]: %s", severity, code ? code : "?", message ? message : "");
    return std::fflush(stderr);
}

std::array<char, 256> FormatLogText(const char* format, std::va_list arguments) {
    std::array<char, 256> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    return text;
}

void ReportWarning(const char* code, const char* format, std::va_list arguments) {
    if (format && reportWarning)
        reportWarning(const_cast<char*>(code), FormatLogText(format, arguments).data());
}

void SetRunGoingOn(Detail::SdkRun run) {
    runGoingOn = run;
    runLending = sdkLoaded ? runGoingOn : 0;
}

void SetLoaded(bool loaded) {
    sdkLoaded = loaded;
    runLending = sdkLoaded ? runGoingOn : 0;
}

void StartRun() { SetRunGoingOn(++lastRun); }

/// A run is told by the SDK's state: one that is still initialised goes on with the run, or begins one.
void GoOnWithRun(bool initialized) {
    if (!initialized)
        SetRunGoingOn(0);
    else if (runGoingOn == 0)
        StartRun();
}

YkrStatus ConvertText(YkrStatus (*conversion)(const char* input, char* output), const char* input, char* output) {
    if (!conversion && output)
        *output = '\0';
    return Call(conversion, input, output);
}

} // namespace

YkrStatus Load(const char* directory, bool disableSigsegv) {
    if (sdkLoaded)
        return YkrStatusSuccess;
    if (!Detail::YkrSDKLoadLibraryA(directory, apiFlags))
        return YkrStatusError;
    SetLoaded(true);
    const bool initialized = Call(YkrDllIsInitialized) == YkrStatusSuccess;
    GoOnWithRun(initialized); // An SDK that lost its state ends the run.
    if (!initialized)
        pdfLibInitialized = false; // And its PDF library with it.
    if (disableSigsegv)
        Call(YkrDisableHandleSIGSEGV);
    return Call(YkrDllGetVersion, &loadedVersion.Major, &loadedVersion.Minor);
}

YkrStatus Load(const char* directory) { return Load(directory, false); }

YkrStatus Load(const char* directory, unsigned int flags, bool disableSigsegv) {
    apiFlags = flags;
    return Load(directory, disableSigsegv);
}

YkrStatus Load(const char* directory, unsigned int flags) { return Load(directory, flags, false); }

YkrStatus Unload() {
    if (sdkLoaded)
        Detail::YkrSDKUnloadLibrary();
    SetLoaded(false); // The run goes on, and the PDF library with it: Unload() does not terminate the SDK.
    loadedVersion = {};
    return YkrStatusSuccess;
}

bool IsLoaded() { return sdkLoaded; }

const Version& GetLoadedVersion() { return loadedVersion; }

YkrStatus Initialize() {
    if (IsInitialized()) {
        GoOnWithRun(true); // Begins one only if the SDK was started by others.
        return YkrStatusAlreadyInitialized;
    }
    const YkrStatus status = Call(YkrDllInitialize, kInterfaceVersion.Major, kInterfaceVersion.Minor);
    SetRunGoingOn(0);
    if (status != YkrStatusSuccess)
        return status;
    StartRun();
    pdfLibInitialized = false; // An SDK that was not initialised runs no PDF library, whoever terminated it.

    return SetCallbacksMemory(Allocate, Free);
}

YkrStatus Terminate() {
    TerminatePDFLib();
    if (!IsInitialized()) {
        SetRunGoingOn(0); // The SDK says that it does not run.
        return YkrStatusSuccess;
    }
    const YkrStatus status = Call(YkrDllTerminate);
    if (status == YkrStatusSuccess)
        SetRunGoingOn(0);
    return status;
}

bool IsInitialized() {
    if (!sdkLoaded)
        throw std::logic_error("YkrLIBS must be loaded");
    return Call(YkrDllIsInitialized) == YkrStatusSuccess;
}

YkrStatus InitializePDFLibAndResourceDirectory(const char* directory) {
    if (pdfLibInitialized)
        return YkrStatusSuccess;
    const YkrStatus status = Call(YkrPDFInitializePDFLibAndResourceDirectory, directory);
    pdfLibInitialized = status == YkrStatusSuccess;
    return status;
}

YkrStatus TerminatePDFLib() {
    if (!pdfLibInitialized)
        return YkrStatusSuccess;
    if (!sdkLoaded) // It runs on with the SDK, for the next Load() of one still initialised to end.
        return YkrStatusNotLoaded;
    pdfLibInitialized = false;
    return Call(YkrPDFTerminatePDFLib);
}

bool IsPDFLibInitialized() {
    YkrBool initialized = 0;
    Call(YkrPDFCheckPDFLibInitialization, &initialized);
    return initialized == 1;
}

YkrStatus SetCallbacksReport(int (*message)(char* text), int (*warning)(char* code, char* text),
                             int (*error)(char* code, char* text)) {
    const YkrStatus status = Call(YkrDllSetCallbacksReport, message, warning, error);
    if (status == YkrStatusSuccess) {
        reportMessage = message;
        reportWarning = warning;
    }
    return status;
}

YkrStatus SetCallbacksMemory(void* (*allocate)(std::size_t size), void (*release)(void* pointer)) {
    return Call(YkrDllSetCallbacksMemory, allocate, release);
}

YkrStatus SetCallbacksProgress(void (*first)(int value), void (*second)(int value), void (*third)(int value),
                               void (*fourth)(), void (*fifth)(char* text), int& flag) {
    return Call(YkrDllSetCallbacksProgress, first, second, third, fourth, fifth, &flag);
}

YkrStatus SetCallbackAPITrace(void (*trace)(const char* firstText, unsigned int count, const char** texts,
                                            const char* lastText)) {
    return Call(YkrDllSetCallbackAPITrace, trace);
}

int fnDefaultMessage(char* message) {
    std::fputs(message ? message : "", stdout);
    return std::fflush(stdout);
}

int fnDefaultWarning(char* code, char* message) { return PrintReport("Warning", code, message); }

int fnDefaultError(char* code, char* message) { return PrintReport("ERROR", code, message); }

void LogMessage(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    if (format && reportMessage)
        reportMessage(FormatLogText(format, arguments).data());
    va_end(arguments);
}

void LogWarning(const char* code, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    ReportWarning(code, format, arguments);
    va_end(arguments);
}

void LogError(const char* code, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    ReportWarning(code, format, arguments);
    va_end(arguments);
}

YkrStatus UTF8ToUnicode(const char* input, char* output) { return ConvertText(YkrMiscUTF8ToUnicode, input, output); }
YkrStatus UnicodeToUTF8(const char* input, char* output) { return ConvertText(YkrMiscUnicodeToUTF8, input, output); }
YkrStatus UTF8ToUTF16(const char* input, char* output) { return ConvertText(YkrMiscUTF8ToUTF16, input, output); }
YkrStatus UTF16ToUTF8(const char* input, char* output) { return ConvertText(YkrMiscUTF16ToUTF8, input, output); }

YkrStatus GetFileFormat(const char* path, YkrEModellerType& format) { return Call(YkrGetFileFormat, path, &format); }

YkrStatus CheckFileFormat(const char* path, YkrEModellerType format) { return Call(YkrCheckFileFormat, path, format); }

const char* GetErrorMessage(YkrStatus status) { return Call(YkrMiscGetErrorMsg, status); }

Detail::SdkRun Detail::CurrentSdkRun() { return runLending; }

bool Detail::IsSdkRunning(SdkRun lentIn) { return lentIn != 0 && lentIn == runLending; }

} // namespace Ykr

char* GetPDFFontName(const char* name) {
    YkrBool supported = 0;
    char* text = nullptr;
    Ykr::Call(YkrPDFFontCheck, name, &supported, &text);
    return text;
}

bool IsPDFFontSupported(const char* name) {
    YkrBool supported = 0;
    Ykr::Call(YkrPDFFontCheck, name, &supported, nullptr);
    return supported == 1;
}
