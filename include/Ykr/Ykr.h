#pragma once

// The whole library.

#include <Ykr/Assembly.h>
#include <Ykr/Documents.h>
#include <Ykr/Drawings.h>
#include <Ykr/Fwd.h>
#include <Ykr/Geometry.h>
#include <Ykr/Markups.h>
#include <Ykr/Root.h>
#include <Ykr/Runtime.h>
#include <Ykr/Sdk/EntryPoints.h>
#include <Ykr/Topology.h>
