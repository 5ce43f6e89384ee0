#pragma once

// Each of these gives the entry points of one module their implementations.

#include <initializer_list>

namespace StandIn {

void ServeRuntime();

inline void ServeAllModules() {
    for (const auto serve : {
             ServeRuntime,
         })
        serve();
}

} // namespace StandIn
