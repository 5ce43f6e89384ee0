/*
 * Gives NURBS curves and surfaces their generic Get and Create implementations.
 */
#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeNurbs() { Serve(YkrCrvNurbsGet, YkrCrvNurbsCreate, YkrSurfNurbsGet, YkrSurfNurbsCreate); }

} // namespace StandIn
