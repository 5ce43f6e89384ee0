#pragma once

#include <Ykr/Sdk/Asm.h>
#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Operations.h>
#include <Ykr/Sdk/RW.h>

// clang-format off
#define YKR_ASM_ENTRY_POINTS(X) \
    X(YkrAsmModelFileLoadFromFile, YkrStatus(const char* path, const YkrRWParamsLoadData* params, YkrHandle* model)) \
    X(YkrAsmModelFileLoadFromPrcStream, YkrStatus(const char* buffer, std::uint32_t length, YkrHandle* helper, YkrHandle* model)) \
    X(YkrAsmModelFileLoadFromPrcFile, YkrStatus(const char* path, YkrHandle* helper, YkrHandle* model)) \
    X(YkrAsmModelFileExportToPrcFile, YkrStatus(YkrHandle model, const YkrRWParamsExportPrcData* params, const char* path, YkrHandle* helper)) \
    X(YkrAsmModelFileExportToU3DFile, YkrStatus(YkrHandle model, const YkrRWParamsExportU3DData* params, const char* path)) \
    X(YkrAsmModelFileExportToStepFile, YkrStatus(YkrHandle model, const YkrRWParamsExportStepData* params, const char* path)) \
    X(YkrAsmModelFileExportToJTFile, YkrStatus(YkrHandle model, const YkrRWParamsExportJTData* params, const char* path)) \
    X(YkrAsmModelFileExportToVrmlFile, YkrStatus(YkrHandle model, const char* path)) \
    X(YkrAsmModelFileExportToIgesFile, YkrStatus(YkrHandle model, const YkrRWParamsExportIgesData* params, const char* path)) \
    X(YkrAsmModelFileExportToStlFile, YkrStatus(YkrHandle model, const YkrRWParamsExportStlData* params, const char* path)) \
    X(YkrAsmModelFileExportTo3mfFile, YkrStatus(YkrHandle model, const YkrRWParamsExport3mfData* params, const char* path)) \
    X(YkrAsmModelFileExportToXMLFile, YkrStatus(YkrHandle model, const YkrRWParamsExportXMLData* params, const char* path, std::uint32_t* count, std::uint32_t** ids, YkrHandle** entities)) \
    X(YkrAsmModelFileExportToObjFile, YkrStatus(YkrHandle model, const YkrRWParamsExportObjData* params, const char* path)) \
    X(YkrAsmModelFileExportToFbxFile, YkrStatus(YkrHandle model, const YkrRWParamsExportFbxData* params, const char* path)) \
    X(YkrAsmModelFileExportToVTZFile, YkrStatus(YkrHandle model, const YkrRWParamsExportVtzData* params, const char* path)) \
    X(YkrAsmModelFileExportToHTMLFile, YkrStatus(YkrHandle model, const YkrRWParamsExportHtmlData* params, const char* path)) \
    X(YkrAsmModelFileSew, YkrStatus(YkrHandle* model, double tolerance, const YkrSewOptionsData* options)) \
    X(YkrAsmPartDefinitionFeatureTreesGet, YkrStatus(YkrHandle part, std::uint32_t* count, YkrHandle** trees)) \
    X(YkrAsmGetFilesPathFromModelFile, YkrStatus(YkrHandle model, std::uint32_t* firstCount, char*** first, std::uint32_t* secondCount, char*** second, std::uint32_t* thirdCount, char*** third)) \
    X(YkrAsmGetFilesContextsFromModelFile, YkrStatus(YkrHandle model, std::uint32_t* count, YkrFileContextData*** contexts)) \
    X(YkrAsmModelFileLoadFromPRCFiles, YkrStatus(const char* root, std::uint32_t count, const char** names, const char** paths, const YkrRWParamsLoadData* params, YkrHandle* model)) \
    X(YkrAsmModelFileLoadFromMultiplePrcFile, YkrStatus(const char* root, std::uint32_t count, const char** names, const char** paths, const YkrRWParamsLoadData* params, YkrHandle* model)) \
    X(YkrAsmModelFileExportToParasolidFile, YkrStatus(YkrHandle model, const YkrRWParamsExportParasolidData* params, const char* path)) \
    X(YkrAsmModelFileExportToParasolidBuffer, YkrStatus(YkrHandle model, const YkrRWParamsExportParasolidData* params, YkrChainedBuffer_t** chain)) \
    X(YkrAsmModelFileTranslateToPkParts, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToParasolidFileWithMapper, YkrStatus(YkrHandle model, YkrHandle mapper, const YkrRWParamsExportParasolidData* params, const char* path)) \
    X(YkrAsmModelFileExportToParasolidBufferWithMapper, YkrUnknownPrototype) \
    X(YkrAsmModelFileExportToPrcStream, YkrStatus(YkrHandle model, const YkrRWParamsExportPrcData* params, char** buffer, std::uint32_t* length, YkrHandle* helper)) \
    X(YkrAsmModelFileExportToAcisFile, YkrStatus(YkrHandle model, const YkrRWParamsExportAcisData* params, const char* path)) \
    X(YkrAsmModelFileExportToAcisBuffer, YkrStatus(YkrHandle model, const YkrRWParamsExportAcisData* params, YkrChainedBuffer_t** chain)) \
    X(YkrAsmModelFileLoadFromXMLFile, YkrStatus(const char* path, const YkrRWParamsLoadData* params, YkrHandle* model)) \
    X(YkrAsmModelFileLoadFromXMLStream, YkrStatus(const char* text, const YkrRWParamsLoadData* params, YkrHandle* model)) \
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
    X(YkrAsmProductOccurrenceGetSLW, YkrGet<YkrAsmProductOccurrenceDataSLW>) \
    X(YkrAsmProductOccurrenceGetCat, YkrGet<YkrAsmProductOccurrenceDataCat>) \
    X(YkrAsmProductOccurrenceGetCV5, YkrGet<YkrAsmProductOccurrenceDataCV5>) \
    X(YkrAsmProductOccurrenceGetUg, YkrGet<YkrAsmProductOccurrenceDataUg>) \
    X(YkrAsmProductOccurrenceGetProe, YkrGet<YkrAsmProductOccurrenceDataProe>) \
    X(YkrAsmProductOccurrenceGetInv, YkrGet<YkrAsmProductOccurrenceDataInv>) \
    X(YkrAsmProductOccurrenceGetJT, YkrGet<YkrAsmProductOccurrenceDataJT>) \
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
