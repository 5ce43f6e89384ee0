/*
 * Binds the reading and writing parameter wrappers to their SDK structures, nearly all as plain
 * values without SDK functions. Where a structure needs particular starting values, the
 * specialization adds a static AdditionalDefault that writes them into the data passed by
 * reference. Because the hook works on the bare structure, it serves a nested structure as well as
 * a standalone one, which ParamsLoad makes use of. Fields that a hook does not mention keep what
 * they held before the call.
 */
#pragma once

#include <Ykr/Sdk/RW.h>

#include "root/GraphBindings.h"
#include "runtime/Bindings.h"

namespace Ykr::Detail {

// The flags set here switch on seven reading options; other members of the structure are left
// untouched.
template <> struct Binding<RW::ParamsGeneral> : Value<YkrRWParamsGeneralData> {
    static void AdditionalDefault(Data& data) {
        data.ReadSolids = 1;
        data.ReadSurfaces = 1;
        data.ReadWireframes = 1;
        data.ReadPmis = 1;
        data.ReadAttributes = 1;
        data.ReadHiddenObjects = 1;
        data.ReadActiveFilter = 1;
        // Brace initialization from an integer fixes the number and not an enumerator name, so
        // renumbering the SDK enumeration would change this default without a compile error. It
        // compiles because the enumeration has a fixed underlying type; the same holds for the
        // other braced defaults below.
        data.ReadGeomTessMode = YkrEReadGeomTessMode{1};
        data.DefaultUnit = YkrEUnits{10};
    }
};
// A string literal may be neither modified nor freed, so the field receives its text through
// CopyCString and not by taking the literal's address.
template <> struct Binding<RW::ParamsPmi> : Value<YkrRWParamsPmiData> {
    static void AdditionalDefault(Data& data) { CopyCString(data.SubstitutionFont, "Myriad CAD"); }
};
template <> struct Binding<RW::ParamsTessellation> : Value<YkrRWParamsTessellationData> {
    static void AdditionalDefault(Data& data) { data.TessellationLevelOfDetail = YkrETessellationLevelOfDetail{2}; }
};
template <> struct Binding<RW::ParamsSearchDir> : Value<YkrRWParamsSearchDirData> {};
template <> struct Binding<RW::ParamsAssembly> : Value<YkrRWParamsAssemblyData> {
    static void AdditionalDefault(Data& data) { data.UseRootDirectory = 1; }
};
template <> struct Binding<RW::ParamsMultiEntries> : Value<YkrRWParamsMultiEntriesData> {
    static void AdditionalDefault(Data& data) { data.LoadDefault = 1; }
};
template <> struct Binding<RW::ParamsCatiaV4> : Value<YkrRWParamsCatiaV4Data> {};
template <> struct Binding<RW::ParamsCatiaV5> : Value<YkrRWParamsCatiaV5Data> {};
template <> struct Binding<RW::ParamsUnigraphics> : Value<YkrRWParamsUnigraphicsData> {};
template <> struct Binding<RW::ParamsProE> : Value<YkrRWParamsProEData> {};
template <> struct Binding<RW::ValidationPropertiesThreshold> : Value<YkrRWValidationPropertiesThresholdData> {};
template <> struct Binding<RW::ParamsStep> : Value<YkrRWParamsStepData> {};
template <> struct Binding<RW::ParamsIGES> : Value<YkrRWParamsIGESData> {};
template <> struct Binding<RW::ParamsIFC> : Value<YkrRWParamsIFCData> {};
template <> struct Binding<RW::ParamsJT> : Value<YkrRWParamsJTData> {};
template <> struct Binding<RW::ParamsParasolid> : Value<YkrRWParamsParasolidData> {};
template <> struct Binding<RW::ParamsSolidworks> : Value<YkrRWParamsSolidworksData> {};
template <> struct Binding<RW::ParamsInventor> : Value<YkrRWParamsInventorData> {};
template <> struct Binding<RW::ParamsRhino> : Value<YkrRWParamsRhinoData> {};
template <> struct Binding<RW::ParamsRevit> : Value<YkrRWParamsRevitData> {};
template <> struct Binding<RW::ParamsSpecificLoad> : Value<YkrRWParamsSpecificLoadData> {};
template <> struct Binding<RW::ParamsIncrementalLoad> : Value<YkrRWParamsIncrementalLoadData> {};
// Reuses the hooks of the two nested types, so their values are written down once: after this call
// data.General.ReadSolids is 1, just as in a standalone ParamsGeneral. Both specializations must
// stay above this one, since the calls need them declared.
template <> struct Binding<RW::ParamsLoad> : Value<YkrRWParamsLoadData> {
    static void AdditionalDefault(Data& data) {
        Binding<RW::ParamsGeneral>::AdditionalDefault(data.General);
        Binding<RW::ParamsPmi>::AdditionalDefault(data.Pmi);
    }
};
template <> struct Binding<RW::ParamsExport3mf> : Value<YkrRWParamsExport3mfData> {};
template <> struct Binding<RW::ParamsExportAcis> : Value<YkrRWParamsExportAcisData> {};
template <> struct Binding<RW::ParamsExportFbx> : Value<YkrRWParamsExportFbxData> {};
template <> struct Binding<RW::HtmlOffline> : Value<YkrRWHtmlOfflineData> {};
template <> struct Binding<RW::ParamsExportHtml> : Value<YkrRWParamsExportHtmlData> {};
template <> struct Binding<RW::ParamsExportIges> : Value<YkrRWParamsExportIgesData> {};
template <> struct Binding<RW::ParamsExportJT> : Value<YkrRWParamsExportJTData> {};
template <> struct Binding<RW::ParamsExportObj> : Value<YkrRWParamsExportObjData> {};
template <> struct Binding<RW::ParamsExportParasolid> : Value<YkrRWParamsExportParasolidData> {};
template <> struct Binding<RW::ParamsExportPrc> : Value<YkrRWParamsExportPrcData> {
    static void AdditionalDefault(Data& data) { data.CompressBrepType = YkrECompressBrepType{1}; }
};
template <> struct Binding<RW::ParamsExportVtz> : Value<YkrRWParamsExportVtzData> {};
template <> struct Binding<RW::ParamsExportStep> : Value<YkrRWParamsExportStepData> {};
// Uses the same level, 2, as ParamsTessellation, but sets it independently; a change to one
// default does not reach the other.
template <> struct Binding<RW::ParamsExportStl> : Value<YkrRWParamsExportStlData> {
    static void AdditionalDefault(Data& data) { data.TessellationLevelOfDetail = YkrETessellationLevelOfDetail{2}; }
};
template <> struct Binding<RW::ParamsExportU3D> : Value<YkrRWParamsExportU3DData> {
    static void AdditionalDefault(Data& data) { data.U3DVersion = YkrEU3DVersion{1}; }
};
template <> struct Binding<RW::ParamsExportXML> : Value<YkrRWParamsExportXMLData> {};
template <> struct Binding<RW::ParamsTranslateToPkParts> : Value<YkrRWParamsTranslateToPkPartsData> {};
// The PRC helpers have no data structure to bind. They carry a handle, which the PRC exports of
// ModelFile fill in or pass on.
template <> struct Binding<RW::ParamsPrcReadHelper> : HandleOnly {};
template <> struct Binding<RW::ParamsPrcWriteHelper> : HandleOnly {};

} // namespace Ykr::Detail
