#pragma once

// B-rep topology, representation items and tessellations.

#include <Ykr/Topo/Body.h>
#include <Ykr/Topo/BrepData.h>
#include <Ykr/Topo/CoEdge.h>
#include <Ykr/Topo/Connex.h>
#include <Ykr/Topo/Context.h>
#include <Ykr/Topo/Edge.h>
#include <Ykr/Topo/Face.h>
#include <Ykr/Topo/Loop.h>
#include <Ykr/Topo/MultipleVertex.h>
#include <Ykr/Topo/Shell.h>
#include <Ykr/Topo/SingleWireBody.h>
#include <Ykr/Topo/UniqueVertex.h>
#include <Ykr/Topo/Vertex.h>
#include <Ykr/Topo/WireEdge.h>
