/*
 * Ties each Topo wrapper class to its C data record and to the entry points that work on it, by
 * specializing Binding. The base class states which operations exist: Settable names a get and a
 * set function, Creatable a get and a create function, HandleOnly neither functions nor a record.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Topo.h>

#include "geometry/Bindings.h"
#include "runtime/Bindings.h"

namespace Ykr::Detail {

// Body is the one class here bound to a set function; the others with a record are bound to a
// create function.
template <> struct Binding<Topo::Body> : Settable<YkrTopoBodyData, YkrTopoBodyGet, YkrTopoBodySet> {};
// The doubled word in the record's name is right: the class is itself called BrepData, and the
// suffix Data is added to that.
template <>
struct Binding<Topo::BrepData> : Creatable<YkrTopoBrepDataData, YkrTopoBrepDataGet, YkrTopoBrepDataCreate> {};
template <> struct Binding<Topo::CoEdge> : Creatable<YkrTopoCoEdgeData, YkrTopoCoEdgeGet, YkrTopoCoEdgeCreate> {};
template <> struct Binding<Topo::Connex> : Creatable<YkrTopoConnexData, YkrTopoConnexGet, YkrTopoConnexCreate> {};
template <> struct Binding<Topo::Context> : Creatable<YkrTopoContextData, YkrTopoContextGet, YkrTopoContextCreate> {};
template <> struct Binding<Topo::Edge> : Creatable<YkrTopoEdgeData, YkrTopoEdgeGet, YkrTopoEdgeCreate> {};
template <> struct Binding<Topo::Face> : Creatable<YkrTopoFaceData, YkrTopoFaceGet, YkrTopoFaceCreate> {};
template <> struct Binding<Topo::Loop> : Creatable<YkrTopoLoopData, YkrTopoLoopGet, YkrTopoLoopCreate> {};
template <>
struct Binding<Topo::MultipleVertex>
    : Creatable<YkrTopoMultipleVertexData, YkrTopoMultipleVertexGet, YkrTopoMultipleVertexCreate> {};
template <> struct Binding<Topo::Shell> : Creatable<YkrTopoShellData, YkrTopoShellGet, YkrTopoShellCreate> {};
template <>
struct Binding<Topo::SingleWireBody>
    : Creatable<YkrTopoSingleWireBodyData, YkrTopoSingleWireBodyGet, YkrTopoSingleWireBodyCreate> {};
template <>
struct Binding<Topo::UniqueVertex>
    : Creatable<YkrTopoUniqueVertexData, YkrTopoUniqueVertexGet, YkrTopoUniqueVertexCreate> {};
// No record goes with a plain Vertex; UniqueVertex and MultipleVertex each bring their own.
template <> struct Binding<Topo::Vertex> : HandleOnly {};
template <>
struct Binding<Topo::WireEdge> : Creatable<YkrTopoWireEdgeData, YkrTopoWireEdgeGet, YkrTopoWireEdgeCreate> {};

} // namespace Ykr::Detail
