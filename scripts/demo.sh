#!/usr/bin/env bash
# Installs what is missing, builds the example and runs it, with the arguments given: by default on the stand-in's
# sample model.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

build release walk_model
build/release/examples/walk_model "$@"
