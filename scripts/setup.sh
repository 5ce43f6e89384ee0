# Sourced by the other scripts: goes to the project's root and defines the steps that they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    install_packages g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --target "${2:-all}" >&2
}
