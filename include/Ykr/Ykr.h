#pragma once

// The whole library.

#include <Ykr/Fwd.h>
#include <Ykr/Runtime.h>
#include <Ykr/Sdk/EntryPoints.h>
