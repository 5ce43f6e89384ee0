#pragma once

#include <Ykr/Sdk/Asm.h>
#include <Ykr/Sdk/HLR.h>
#include <Ykr/Sdk/Operations.h>
#include <Ykr/Sdk/PDF.h>
#include <Ykr/Sdk/PDF3D.h>
#include <Ykr/Sdk/RW.h>
#include <Ykr/Sdk/Topo.h>
#include <Ykr/Sdk/Values.h>

// clang-format off
#define YKR_GENERAL_ENTRY_POINTS(X) \
    X(YkrGet3DPDFStreams, YkrStatus(const char* path, YkrStream3DPDFData** streams, std::int32_t* count)) \
    X(YkrConvertPDFToImage, YkrStatus(const char* pdfPath, int number, YkrPDFEImageFormat format, const char* path, int* result, double factor)) \
    X(YkrPrcIdMapCreate, YkrUnknownPrototype) \
    X(YkrPrcIdMapFindEntity, YkrUnknownPrototype) \
    X(YkrPrcIdMapFindId, YkrUnknownPrototype) \
    X(YkrConvertPDFToWebFormat, YkrStatus(const char* pdfPath, const YkrRWParamsExportHtmlData* params, const char* first, const char* second, unsigned int flags)) \
    X(YkrSrfGetDomain, YkrStatus(YkrHandle surface, YkrDomainData* domain)) \
    X(YkrGetCurveAsAnalytic, \
      YkrStatus(YkrHandle curve, double tolerance, YkrHandle* analytic, YkrEAnalyticType* type)) \
    X(YkrSimplifyCurveWithAnalytics, \
      YkrStatus(YkrHandle curve, double tolerance, std::uint32_t typeCount, const YkrEEntityType* acceptedTypes, \
                YkrHandle* analytic, YkrEAnalyticType* type)) \
    X(YkrGetCurveAsAnalyticFromCoEdge, \
      YkrStatus(YkrHandle coEdge, double tolerance, YkrHandle* curve, YkrEAnalyticType* analyticType)) \
    X(YkrSimplifyCurveWithAnalyticsFromCoEdge, \
      YkrStatus(YkrHandle coEdge, double tolerance, std::uint32_t typeCount, const YkrEEntityType* types, \
                YkrHandle* curve, YkrEAnalyticType* analyticType)) \
    X(YkrGetSurfaceAsAnalytic, \
      YkrStatus(YkrHandle surface, double tolerance, YkrHandle* analytic, YkrEAnalyticType* type)) \
    X(YkrSimplifySurfaceWithAnalytics, \
      YkrStatus(YkrHandle surface, double tolerance, std::uint32_t typeCount, const YkrEEntityType* acceptedTypes, \
                YkrHandle* analytic, YkrEAnalyticType* type)) \
    X(YkrSewBrep, \
      YkrStatus(YkrHandle** models, std::uint32_t modelCount, double tolerance, const YkrSewOptionsData* options, \
                YkrHandle** sewn, std::uint32_t* sewnCount)) \
    X(YkrFaceUVPointInsideManagerCreate, YkrCreate<YkrFaceUVPointInsideManagerData>) \
    X(YkrFaceUVPointInsideManagerDelete, YkrUnknownPrototype) \
    X(YkrFaceUVPointInside, \
      YkrStatus(YkrHandle manager, YkrHandle face, const YkrVector2dData* point, double tolerance, \
                unsigned char* classification)) \
    X(YkrProjectPointCloud, \
      YkrStatus(std::uint32_t modelCount, YkrHandle* models, std::uint32_t pointCount, \
                const YkrVector3dData* points, std::int32_t flag, std::uint32_t number, \
                YkrProjectedPointCloudData** results)) \
    X(YkrProjectPointCloudManagerCreateFromRI, YkrUnknownPrototype) \
    X(YkrProjectPointCloudManagerCreateFromModelFile, YkrStatus(YkrHandle model, YkrHandle* manager)) \
    X(YkrProjectPointCloudManagerDelete, YkrUnknownPrototype) \
    X(YkrProjectPointCloud2, \
      YkrStatus(YkrHandle manager, std::uint32_t pointCount, const YkrVector3dData* points, std::int32_t flag, \
                std::uint32_t number, YkrProjectedPointCloudData** results, double value)) \
    X(YkrComputePlanarSectionOnRepresentationItem, \
      YkrStatus(YkrHandle item, const YkrPlanarSectionData* plane, YkrHandle* set)) \
    X(YkrComputePlanarSectionOnModelFile, YkrStatus(YkrHandle model, const YkrPlanarSectionData* section, std::uint32_t* count, YkrHandle** sets)) \
    X(YkrCurveLength, YkrStatus(YkrHandle curve, YkrIntervalData* interval, double* length)) \
    X(YkrCompareFaces, YkrUnknownPrototype) \
    X(YkrCompareFacesInBrepModels, YkrStatus(YkrHandle model, YkrHandle other, double tolerance, YkrCompareOutputData* output)) \
    X(YkrCutWithMultiPlanarSectionOnRepresentationItems, \
      YkrStatus(std::uint32_t itemCount, YkrHandle* items, double** values, const YkrMultiPlanarSectionData* cut, \
                std::uint32_t* count, YkrHandle** first, YkrHandle** second)) \
    X(YkrCutWithMultiPlanarSectionOnModelFile, YkrStatus(YkrHandle model, YkrHandle view, const YkrMultiPlanarSectionData* section, std::uint32_t* count, YkrHandle** first, YkrHandle** second)) \
    X(YkrComputeOrthoHLROnRepresentationItems, \
      YkrStatus(std::uint32_t itemCount, YkrHandle* items, double** values, const YkrHLRViewPlaneData* plane, \
                std::uint32_t* count, YkrHLRRepresentationItemData** results)) \
    X(YkrComputeOrthoHLROnModelFile, YkrUnknownPrototype) \
    X(YkrComputeOrthoHLROnModelFile2, YkrUnknownPrototype) \
    X(YkrComputeOrthoHLROnModelFile3, YkrStatus(YkrHandle model, YkrHandle view, const YkrHLRViewPlaneData* plane, const YkrHLROptionsData* options, std::uint32_t* count, YkrHandle** items)) \
    X(YkrXmlParsing, YkrStatus(YkrHandle model, const char* text)) \
    X(YkrCollisionCompute, \
      YkrStatus(const YkrCollisionGroupData* first, const YkrCollisionGroupData* second, \
                const YkrCollisionParameterData* parameters, std::uint32_t* count, \
                YkrCollisionResultData** results)) \
    X(YkrDisableHandleSIGSEGV, YkrStatus()) \
    X(YkrEnableHandleSIGSEGV, YkrUnknownPrototype) \
    X(YkrGetFileFormat, YkrStatus(const char* path, YkrEModellerType* format)) \
    X(YkrCheckFileFormat, YkrStatus(const char* path, YkrEModellerType format)) \
    X(YkrExtractFileThumbnail, YkrStatus(const char* path, YkrThumbnailData* thumbnail)) \
    X(YkrGetFileInformation, YkrStatus(const char* path, YkrFileInformationData* information)) \
    X(YkrFileContextDelete, YkrUnknownPrototype) \
    X(YkrChainedBufferFree, YkrUnknownPrototype) \
    X(YkrRepresentationItemExportToParasolidFile, YkrStatus(YkrHandle item, const char* path, double value)) \
    X(YkrRepresentationItemExportToParasolidBuffer, YkrStatus(YkrHandle item, YkrChainedBuffer_t** head, double value)) \
    X(YkrRepresentationItemTranslateToPkParts, YkrStatus(YkrHandle item, const YkrRWParamsTranslateToPkPartsData* parameters, double value, std::uint32_t* count, std::int32_t** parts)) \
    X(YkrRepresentationItemsTranslateToPkPartsMultiProcess, YkrUnknownPrototype) \
    X(YkrHealPkParts, YkrStatus(std::uint32_t* count, std::int32_t** parts, const YkrRWParamsTranslateToPkPartsData* parameters)) \
    X(YkrPkPartsTranslateToYkrAsmModelFile, YkrUnknownPrototype) \
    X(YkrRepresentationItemExportToAcisBuffer, YkrStatus(YkrHandle item, YkrChainedBuffer_t** head, double value)) \
    X(YkrCopyAndAdaptBrepModel, \
      YkrStatus(YkrHandle entity, const YkrCopyAndAdaptBrepModelData* settings, YkrHandle* adapted)) \
    X(YkrCopyAndAdaptBrepModelAdvanced, \
      YkrStatus(YkrHandle entity, const YkrCopyAndAdaptBrepModelData* settings, YkrHandle* adapted, \
                std::uint32_t* errorCount, std::int32_t** errors)) \
    X(YkrAdaptAndReplaceAllBrepInModelFile, YkrStatus(YkrHandle model, const YkrCopyAndAdaptBrepModelData* settings)) \
    X(YkrAdaptAndReplaceAllBrepInModelFileAdvanced, YkrStatus(YkrHandle model, const YkrCopyAndAdaptBrepModelData* settings, std::uint32_t* count, YkrCopyAndAdaptBrepModelErrorData** errors)) \
    X(YkrComputePhysicalProperties, \
      YkrStatus(YkrHandle model, const YkrVector3dData* vector, YkrPhysicalPropertiesData* properties)) \
    X(YkrComputeFaceArea, YkrStatus(YkrHandle face, YkrHandle context, double* area)) \
    X(YkrComputePolyBrepPhysicalProperties, \
      YkrStatus(YkrHandle model, const YkrVector3dData* vector, YkrPhysicalPropertiesData* properties)) \
    X(YkrComputeModelFilePhysicalProperties, YkrStatus(YkrHandle model, YkrPhysicalPropertiesData* properties)) \
    X(YkrSimplifyModelFileCurveAndSurfaceAsAnalytic, YkrStatus(YkrHandle model, double tolerance)) \
    X(YkrSimplifyModelFileWithAnalytics, YkrStatus(YkrHandle model, double tolerance, std::uint32_t count, const YkrEEntityType* types)) \
    X(YkrExportModelDataJs, YkrUnknownPrototype) \
    X(YkrExportToHTMLFrom3DAnnot, YkrUnknownPrototype) \
    X(YkrExportOfflineHtml, YkrUnknownPrototype) \
    X(SetColorPerVertexOnFace, YkrUnknownPrototype) \
    X(YkrPMIHighlight, YkrUnknownPrototype) \
    X(YkrCopyAndAdaptBrepModelUnitize, YkrUnknownPrototype) \
    X(YkrSettingsFor3DPDFConverter, YkrUnknownPrototype) \
    X(YkrAdaptAndReplaceAllBrepInModelFileAdvancedForOCC, YkrUnknownPrototype) \
    X(YkrCopyAndAdaptBrepModelAdvancedForOCC, YkrUnknownPrototype) \
    X(YkrCreateRiBrepModelFromFace, YkrUnknownPrototype) \
    X(YkrCreateModelFileFromRI, YkrUnknownPrototype)
// clang-format on

YKR_GENERAL_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
