/*
 * Runs the session that other entry points depend on: Initialize starts it, Terminate ends it, and
 * calls that need it answer kNotInitialized outside it. Whether the PDF library is started is part
 * of the session's state, while the memory callbacks are plain variables that outlast it.
 * Ykr::Allocate and Ykr::Free go through those callbacks.
 */
#include "Modules.h"
#include "Store.h"

#include <cstdlib>
#include <new>

namespace StandIn {
namespace {

constexpr std::int32_t kMajorVersion = 13;
constexpr std::int32_t kMinorVersion = 1;

// Memory has to go back to the partner of the function that gave it, so the two are replaced
// together or not at all.
void* (*allocateCallback)(std::size_t size) = std::malloc;
void (*releaseCallback)(void* pointer) = std::free;

struct PdfLibrary {
    bool started = false;
};

YkrStatus Initialize(std::int32_t major, std::int32_t minor) {
    // The major version must match and the minor may be lower: 13.0 and 13.1 pass, 13.2 and 12.1
    // do not. Starting a running session fails as well.
    if (IsRunning() || major != kMajorVersion || minor > kMinorVersion)
        return kInvalidArgument;
    StartSession();
    return YkrStatusSuccess;
}

YkrStatus Terminate() {
    if (!IsRunning())
        return kNotInitialized;
    EndSession();
    return YkrStatusSuccess;
}

// Only sets a flag, so repeating a start or a stop succeeds.
YkrStatus SwitchPdfLibrary(bool started) {
    if (!IsRunning())
        return kNotInitialized;
    SessionState<PdfLibrary>().started = started;
    return YkrStatusSuccess;
}

// Returns string literals, which the caller must not free.
const char* MessageOf(YkrStatus status) {
    switch (status) {
    case YkrStatusSuccess:
        return "success";
    case kNotSupported:
        return "not supported by the stand-in";
    case kNotInitialized:
        return "not initialised";
    case kUnknownHandle:
        return "unknown handle";
    case kWrongType:
        return "wrong type of entity";
    case kWrongSize:
        return "wrong size field";
    case kInvalidArgument:
        return "invalid argument";
    default:
        return "unknown status";
    }
}

void ServeSession() {
    YkrDllInitialize = Initialize;
    YkrDllTerminate = Terminate;
    YkrDllIsInitialized = [] { return IsRunning() ? YkrStatusSuccess : kNotInitialized; };
    YkrDllGetVersion = [](std::int32_t* major, std::int32_t* minor) {
        *major = kMajorVersion;
        *minor = kMinorVersion;
        return YkrStatusSuccess;
    };
    YkrDllSetCallbacksMemory = [](void* (*allocate)(std::size_t size), void (*release)(void* pointer)) {
        if (!allocate || !release)
            return kInvalidArgument;
        allocateCallback = allocate;
        releaseCallback = release;
        return YkrStatusSuccess;
    };
    // The stand-in has nothing to report, so it accepts these callbacks without keeping them.
    YkrDllSetCallbacksReport = [](auto... /*callbacks*/) { return YkrStatusSuccess; };

    YkrPDFInitializePDFLibAndResourceDirectory = [](const char* /*directory*/) { return SwitchPdfLibrary(true); };
    YkrPDFTerminatePDFLib = [] { return SwitchPdfLibrary(false); };
    // The session is tested first, so the flag is read only while one is running.
    YkrPDFCheckPDFLibInitialization = [](YkrBool* initialized) {
        *initialized = IsRunning() && SessionState<PdfLibrary>().started ? 1 : 0;
        return YkrStatusSuccess;
    };
}

} // namespace

void ServeRuntime() {
    ServeSession();
    YkrMiscGetErrorMsg = MessageOf;
    // The type is written only for a known entity.
    YkrEntityGetType = [](YkrHandle entity, YkrEEntityType* type) {
        const YkrStatus status = CheckEntity(entity);
        if (status == YkrStatusSuccess)
            *type = TypeOfEntity(entity);
        return status;
    };
    YkrEntityIsBaseType = [](YkrHandle entity) -> YkrBool { return CheckEntity(entity) == YkrStatusSuccess ? 1 : 0; };
    // Copies the pointer just assigned, so it has to come after that assignment.
    YkrEntityIsBaseWithGraphicsType = YkrEntityIsBaseType;
}

} // namespace StandIn

// The code that copies structures allocates through these two, which in the stand-in lead to the memory callbacks.

void* Ykr::Allocate(std::size_t size) {
    // A request for 0 bytes still asks for one, so that null can only mean failure.
    void* const memory = StandIn::allocateCallback(size != 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return std::memset(memory, 0, size);
}

// The callback is not called for null, so a custom one need not handle it.
void Ykr::Free(void* pointer) noexcept {
    if (pointer)
        StandIn::releaseCallback(pointer);
}
