// Says on the standard output when it is opened and closed, and under which file name. It has no lookup function.

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

char fileName[64];

__attribute__((constructor)) void Opened() {
    Dl_info library{};
    dladdr(fileName, &library);
    std::snprintf(fileName, sizeof fileName, "%s", std::strrchr(library.dli_fname, '/') + 1);
    std::printf("+%s ", fileName);
}

__attribute__((destructor)) void Closed() { std::printf("-%s ", fileName); }

} // namespace
