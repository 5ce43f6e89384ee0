#pragma once

#include <Ykr/Sdk/Asm.h>
#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_ASM_ENTRY_POINTS(X) \
    X(YkrAsmModelFileLoadFromFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileLoadFromPrcStream, YkrUnknownPrototype) \
    X(YkrAsmModelFileLoadFromPrcFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToPrcFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToU3DFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToStepFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToJTFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToVrmlFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToIgesFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToStlFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportTo3mfFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToXMLFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToObjFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToFbxFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToVTZFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToHTMLFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileSew, YkrUnknownPrototype) \
    X(YkrAsmPartDefinitionFeatureTreesGet, YkrUnknownPrototype) \
    X(YkrAsmGetFilesPathFromModelFile, YkrStatus(YkrHandle model, std::uint32_t* firstCount, char*** first, std::uint32_t* secondCount, char*** second, std::uint32_t* thirdCount, char*** third)) \
    X(YkrAsmGetFilesContextsFromModelFile, YkrStatus(YkrHandle model, std::uint32_t* count, YkrFileContextData*** contexts)) \
    X(YkrAsmModelFileLoadFromPRCFiles, YkrUnknownPrototype) \
    X(YkrAsmModelFileLoadFromMultiplePrcFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToParasolidFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToParasolidBuffer, YkrUnknownPrototype) \
    X(YkrAsmModelFileTranslateToPkParts, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToParasolidFileWithMapper, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToParasolidBufferWithMapper, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToPrcStream, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToAcisFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToAcisBuffer, YkrUnknownPrototype) \
    X(YkrAsmModelFileLoadFromXMLFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileLoadFromXMLStream, YkrUnknownPrototype) \
    X(YkrAsmModelFileGet, YkrGet<YkrAsmModelFileData>) \
    X(YkrAsmModelFileCreate, YkrCreate<YkrAsmModelFileData>) \
    X(YkrAsmModelFileDelete, YkrUnknownPrototype) \
    X(YkrAsmModelFileUnloadParts, YkrStatus(YkrHandle model, std::uint32_t count, const YkrHandle* occurrences)) \
    X(YkrAsmModelFileGetUnit, YkrStatus(YkrHandle model, double* unit)) \
    X(YkrAsmProductOccurrenceGet, YkrGet<YkrAsmProductOccurrenceData>) \
    X(YkrAsmProductOccurrenceCreate, YkrCreate<YkrAsmProductOccurrenceData>) \
    X(YkrAsmProductOccurrenceSetProductPrototype, YkrStatus(YkrHandle occurrence, YkrHandle prototype)) \
    X(YkrAsmProductOccurrenceUnload, YkrStatus(YkrHandle occurrence)) \
    X(YkrAsmProductOccurrenceGetFilePathName, YkrStatus(YkrHandle occurrence, char** text)) \
    X(YkrAsmProductOccurrenceGetOriginalFilePathName, YkrStatus(YkrHandle occurrence, char** text)) \
    X(YkrAsmProductOccurrenceAddView, YkrStatus(YkrHandle occurrence, YkrHandle view)) \
    X(YkrAsmProductOccurrenceEdit, YkrEdit<YkrAsmProductOccurrenceData>) \
    X(YkrAsmProductOccurrenceDeepCopy, YkrStatus(YkrHandle occurrence, YkrHandle* copy)) \
    X(YkrAsmProductOccurrenceGetFather, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetSLW, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetCat, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetCV5, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetUg, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetProe, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetInv, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetJT, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceGetLayerList, YkrStatus(YkrHandle occurrence, std::uint32_t* count, YkrAsmLayer** layers)) \
    X(YkrAsmProductOccurrenceGetIdentifier, YkrStatus(YkrHandle occurrence, char** text)) \
    X(YkrAsmPartDefinitionGet, YkrGet<YkrAsmPartDefinitionData>) \
    X(YkrAsmPartDefinitionCreate, YkrCreate<YkrAsmPartDefinitionData>) \
    X(YkrAsmPartDefinitionAddView, YkrStatus(YkrHandle part, YkrHandle view)) \
    X(YkrAsmPartDefinitionEdit, YkrEdit<YkrAsmPartDefinitionData>) \
    X(YkrAsmFilterGet, YkrGet<YkrAsmFilterData>) \
    X(YkrAsmFilterCreate, YkrCreate<YkrAsmFilterData>) \
    X(YkrAsmGetFixedComponents, YkrUnknownPrototype) \
    X(YkrAsmGetFixedTogetherComponents, YkrUnknownPrototype) \
    X(YkrAsmGetFlexibleComponents, YkrUnknownPrototype) \
    X(YkrAsmModelFileLoadFromU3dStream, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToPrcForHelper, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToHTMLFileFromRead, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToVTZFileFromRead, YkrUnknownPrototype) \
    X(YkrAsmModelFileInsertProductOccurrence, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertProductOccurrence, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertProductPrototype, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertPartDefinition, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertDisplayFilter, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertLocation, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertView, YkrUnknownPrototype) \
    X(YkrAsmProductOccurrenceInsertSceneDisplayParameters, YkrUnknownPrototype) \
    X(YkrAsmPartDefinitionInsertRepresentationItem, YkrUnknownPrototype) \
    X(YkrAsmPartDefinitionInsertAnnotationEntity, YkrUnknownPrototype) \
    X(YkrAsmModelFileCollectAllParts, YkrUnknownPrototype) \
    X(YkrAsmModelFileFindFreeEdgesInTessellation, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToX3dFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToGraphVizFile, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToWBQFile, YkrUnknownPrototype)
// clang-format on

YKR_ASM_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
