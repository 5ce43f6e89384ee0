#pragma once

// The whole library.

#include <Ykr/Fwd.h>
#include <Ykr/Geometry.h>
#include <Ykr/Root.h>
#include <Ykr/Runtime.h>
#include <Ykr/Sdk/EntryPoints.h>
#include <Ykr/Topology.h>
