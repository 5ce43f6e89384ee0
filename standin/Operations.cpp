// Geometric operations: their entities are stored, and nothing is computed.

#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeOperations() { Serve(YkrHLRRepresentationItemGet, YkrFaceUVPointInsideManagerCreate); }

} // namespace StandIn
