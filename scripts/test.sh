#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

build release
ctest --preset release --parallel "$(nproc)"
