#pragma once

// Each of these gives the entry points of one module their implementations.

#include <initializer_list>

namespace StandIn {

void ServeGlobal();
void ServeRuntime();
void ServeDocuments();
void ServeNurbs();
void ServeMarkupDefinitions();
void ServeItems();
void ServeOperations();
void ServeRoot();
void ServeDrawings();
void ServeMarkups();
void ServeAssembly();
void ServeCurves();
void ServeTopology();
void ServeSurfaces();
void ServeMathFunctions();
void ServeScene();
void ServeWidgets();
void ServePdf3D();

inline void ServeAllModules() {
    for (const auto serve : {
             ServeRuntime,
             ServeDocuments,
             ServeNurbs,
             ServeMarkupDefinitions,
             ServeItems,
             ServeOperations,
             ServeRoot,
             ServeDrawings,
             ServeMarkups,
             ServeAssembly,
             ServeCurves,
             ServeTopology,
             ServeSurfaces,
             ServeMathFunctions,
             ServeGlobal,
             ServeScene,
             ServeWidgets,
             ServePdf3D,
         })
        serve();
}

} // namespace StandIn
