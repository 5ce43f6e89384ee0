#!/usr/bin/env bash
# Installs the release build to a temporary prefix, builds the examples against it as a project of their own and runs
# them, and checks that every public header compiles alone and that <Ykr/Ykr.h> is free of warnings.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

build release
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/release --prefix "$prefix" >/dev/null
cmake -S examples -B build/examples -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build build/examples >&2
standin=build/release/standin
build/examples/print_version "$standin"
build/examples/walk_model --sdk "$standin" sample >/dev/null
build/examples/make_3d_pdf --sdk "$standin" sample "$prefix/sample.pdf" >/dev/null
head -n 1 "$prefix/sample.pdf" | grep -q stand-in

# Each header alone, against the installed tree.
find "$prefix/include" -name '*.h' -printf '%P\n' |
    xargs -P "$(nproc)" -I{} sh -c 'echo "#include <{}>" | g++ -std=c++17 -fsyntax-only -I"$1/include" -x c++ - ||
        { echo "{} does not compile alone" >&2; exit 255; }' - "$prefix"

for compiler in g++ clang++; do
    for standard in c++17 c++20; do
        echo '#include <Ykr/Ykr.h>' |
            "$compiler" -std="$standard" -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I"$prefix/include" -x c++ -
    done
done

# Within another project, through add_subdirectory: the library alone, with no tests.
consumer="$prefix/consumer"
mkdir -p "$consumer"
cat >"$consumer/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
project(Consumer LANGUAGES CXX)
add_subdirectory("$PWD" ykr)
add_executable(consumer consumer.cpp)
target_link_libraries(consumer PRIVATE Ykr::LIBSCpp)
CMAKE
echo '#include <Ykr/Ykr.h>
int main() { return Ykr::IsLoaded() ? 1 : 0; }' >"$consumer/consumer.cpp"
# Through pkg-config, against the installed tree.
read -ra flags <<<"$(pkg-config --with-path="$prefix/lib/pkgconfig" --cflags --libs YkrLIBSCpp)"
g++ -std=c++17 "$consumer/consumer.cpp" "${flags[@]}" -o "$consumer/with-pkg-config"
LD_LIBRARY_PATH="$prefix/lib" "$consumer/with-pkg-config"

cmake -S "$consumer" -B "$consumer/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if cmake --build "$consumer/build" --target help | grep -E '_test|benchmarks|YkrStandIn' >&2; then
    echo "add_subdirectory builds more than the library" >&2
    exit 1
fi
cmake --build "$consumer/build" >/dev/null
"$consumer/build/consumer"
echo "The installed package builds and runs the examples; every header compiles alone; pkg-config and add_subdirectory work."
