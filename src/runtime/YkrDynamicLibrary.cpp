#include <Ykr/DynamicLibrary.h>

#include "runtime/Loader.h"

#include <cstdio>
#include <dlfcn.h>

namespace Ykr {

struct DynamicLibrary::Private : Detail::Allocated {
    void* handle = nullptr;
    Detail::String path;
};

DynamicLibrary::DynamicLibrary() : d(new Private) {}

DynamicLibrary::~DynamicLibrary() {
    Unload();
    delete d;
}

void DynamicLibrary::SetPath(const char* directory) {
    if (directory)
        d->path = Detail::DirectoryPrefix(directory);
}

const char* DynamicLibrary::GetPath() const { return d->path.c_str(); }

bool DynamicLibrary::Load() {
    const Detail::String file = d->path + Detail::kSdkFileName;
    Unload();
    d->handle = dlopen(file.c_str(), RTLD_LAZY);
    const char* const reason = dlerror(); // Read on success too, so that no stale text is left pending.
    if (!d->handle)
        std::fprintf(stderr, "%s\nFailed loading library%s\n", reason, GetPath());
    return Loaded();
}

bool DynamicLibrary::Loaded() const { return d->handle != nullptr; }

void* DynamicLibrary::GetHandle() const { return d->handle; }

bool DynamicLibrary::Unload() {
    if (d->handle && dlclose(d->handle) == 0)
        d->handle = nullptr;
    return !Loaded();
}

void* DynamicLibrary::Symbol(const char* name) const { return dlsym(d->handle, name); }

} // namespace Ykr
