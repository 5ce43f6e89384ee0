#!/usr/bin/env bash
# Installs what is missing, builds the example and runs it against the stand-in.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

build release print_version
build/release/examples/print_version build/release/standin
