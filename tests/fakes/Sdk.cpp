// An SDK of which only the version query can be called; it gives the lookup flags as its minor version.
// It lacks the entry point that the environment variable FAKE_SDK_LACKS names.

#include <cstdlib>
#include <cstring>

namespace {

int lookupFlags = 0;

int GetVersion(int* major, int* minor) {
    *major = 99;
    *minor = lookupFlags;
    return 0;
}

} // namespace

extern "C" void* YkrGetProcAddress(const char* name, unsigned int flags) {
    lookupFlags = static_cast<int>(flags);
    const char* const lacking = std::getenv("FAKE_SDK_LACKS");
    return lacking && std::strcmp(name, lacking) == 0 ? nullptr : reinterpret_cast<void*>(GetVersion);
}
