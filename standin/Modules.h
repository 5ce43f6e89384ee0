#pragma once

// Each of these gives the entry points of one module their implementations.

#include <Ykr/Sdk/Core.h>

#include <initializer_list>
#include <string>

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

/// Adds a line to what the listing of a saved document shows for the page, for content that other modules place.
void ListOnPdfPage(YkrHandle page, std::string line);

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
