#pragma once

// B-rep topology, representation items and tessellations.

#include <Ykr/Ri/BrepModel.h>
#include <Ykr/Ri/CoordinateSystem.h>
#include <Ykr/Ri/Curve.h>
#include <Ykr/Ri/Direction.h>
#include <Ykr/Ri/Plane.h>
#include <Ykr/Ri/PointSet.h>
#include <Ykr/Ri/PolyBrepModel.h>
#include <Ykr/Ri/PolyWire.h>
#include <Ykr/Ri/RepresentationItem.h>
#include <Ykr/Ri/Set.h>
#include <Ykr/Tess/Base.h>
#include <Ykr/Tess/Face.h>
#include <Ykr/Tess/Markup.h>
#include <Ykr/Tess/Tess3D.h>
#include <Ykr/Tess/Tess3DWire.h>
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
