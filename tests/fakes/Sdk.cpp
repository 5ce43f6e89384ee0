// An SDK of which only the version query, the switch of its SIGSEGV handling and the query of its state (never
// initialised; Ykr::Load() asks) can be called. Its major version is 99, or 98 once that handling was switched off, and
// its minor version is the lookup flags. It lacks the entry point that the environment variable FAKE_SDK_LACKS names.

#include <cstdlib>
#include <cstring>

namespace {

int lookupFlags = 0;
bool sigsegvHandlingOff = false;

int GetVersion(int* major, int* minor) {
    *major = sigsegvHandlingOff ? 98 : 99;
    *minor = lookupFlags;
    return 0;
}

int IsInitialized() { return -1; }

int DisableHandleSigsegv() {
    sigsegvHandlingOff = true;
    return 0;
}

} // namespace

extern "C" void* YkrGetProcAddress(const char* name, unsigned int flags) {
    lookupFlags = static_cast<int>(flags);
    sigsegvHandlingOff = false;
    const char* const lacking = std::getenv("FAKE_SDK_LACKS");
    if (lacking && std::strcmp(name, lacking) == 0)
        return nullptr;
    if (std::strcmp(name, "YkrDllIsInitialized") == 0)
        return reinterpret_cast<void*>(IsInitialized);
    if (std::strcmp(name, "YkrDisableHandleSIGSEGV") == 0)
        return reinterpret_cast<void*>(DisableHandleSigsegv);
    return reinterpret_cast<void*>(GetVersion);
}
