// Loads the SDK from a directory, starts it, prints its version and shuts it down.

#include <Ykr/Ykr.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (Ykr::Load(argc > 1 ? argv[1] : nullptr) != YkrStatusSuccess || Ykr::Initialize() != YkrStatusSuccess) {
        std::fputs("print_version: cannot start the SDK\n", stderr);
        return 1;
    }
    std::printf("SDK version %d.%d\n", Ykr::GetLoadedVersion().Major, Ykr::GetLoadedVersion().Minor);
    Ykr::Terminate();
    Ykr::Unload();
}
