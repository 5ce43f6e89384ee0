#pragma once

#include <Ykr/Sdk/Asm.h>
#include <Ykr/Sdk/Topo.h>
#include <Ykr/Sdk/Values.h>

// clang-format off
#define YKR_GENERAL_ENTRY_POINTS(X) \
    X(YkrGet3DPDFStreams, YkrUnknownPrototype) \
    X(YkrConvertPDFToImage, YkrUnknownPrototype) \
    X(YkrPrcIdMapCreate, YkrUnknownPrototype) \
    X(YkrPrcIdMapFindEntity, YkrUnknownPrototype) \
    X(YkrPrcIdMapFindId, YkrUnknownPrototype) \
    X(YkrConvertPDFToWebFormat, YkrUnknownPrototype) \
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
    X(YkrSewBrep, YkrUnknownPrototype) \
    X(YkrFaceUVPointInsideManagerCreate, YkrUnknownPrototype) \
    X(YkrFaceUVPointInsideManagerDelete, YkrUnknownPrototype) \
    X(YkrFaceUVPointInside, YkrUnknownPrototype) \
    X(YkrProjectPointCloud, YkrUnknownPrototype) \
    X(YkrProjectPointCloudManagerCreateFromRI, YkrUnknownPrototype) \
    X(YkrProjectPointCloudManagerCreateFromModelFile, YkrUnknownPrototype) \
    X(YkrProjectPointCloudManagerDelete, YkrUnknownPrototype) \
    X(YkrProjectPointCloud2, YkrUnknownPrototype) \
    X(YkrComputePlanarSectionOnRepresentationItem, YkrUnknownPrototype) \
    X(YkrComputePlanarSectionOnModelFile, YkrUnknownPrototype) \
    X(YkrCurveLength, YkrStatus(YkrHandle curve, YkrIntervalData* interval, double* length)) \
    X(YkrCompareFaces, YkrUnknownPrototype) \
    X(YkrCompareFacesInBrepModels, YkrUnknownPrototype) \
    X(YkrCutWithMultiPlanarSectionOnRepresentationItems, YkrUnknownPrototype) \
    X(YkrCutWithMultiPlanarSectionOnModelFile, YkrUnknownPrototype) \
    X(YkrComputeOrthoHLROnRepresentationItems, YkrUnknownPrototype) \
    X(YkrComputeOrthoHLROnModelFile, YkrUnknownPrototype) \
    X(YkrComputeOrthoHLROnModelFile2, YkrUnknownPrototype) \
    X(YkrComputeOrthoHLROnModelFile3, YkrUnknownPrototype) \
    X(YkrXmlParsing, YkrUnknownPrototype) \
    X(YkrCollisionCompute, YkrUnknownPrototype) \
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
    X(YkrRepresentationItemTranslateToPkParts, YkrUnknownPrototype) \
    X(YkrRepresentationItemsTranslateToPkPartsMultiProcess, YkrUnknownPrototype) \
    X(YkrHealPkParts, YkrUnknownPrototype) \
    X(YkrPkPartsTranslateToYkrAsmModelFile, YkrUnknownPrototype) \
    X(YkrRepresentationItemExportToAcisBuffer, YkrStatus(YkrHandle item, YkrChainedBuffer_t** head, double value)) \
    X(YkrCopyAndAdaptBrepModel, YkrUnknownPrototype) \
    X(YkrCopyAndAdaptBrepModelAdvanced, YkrUnknownPrototype) \
    X(YkrAdaptAndReplaceAllBrepInModelFile, YkrUnknownPrototype) \
    X(YkrAdaptAndReplaceAllBrepInModelFileAdvanced, YkrUnknownPrototype) \
    X(YkrComputePhysicalProperties, YkrUnknownPrototype) \
    X(YkrComputeFaceArea, YkrStatus(YkrHandle face, YkrHandle context, double* area)) \
    X(YkrComputePolyBrepPhysicalProperties, YkrUnknownPrototype) \
    X(YkrComputeModelFilePhysicalProperties, YkrUnknownPrototype) \
    X(YkrSimplifyModelFileCurveAndSurfaceAsAnalytic, YkrUnknownPrototype) \
    X(YkrSimplifyModelFileWithAnalytics, YkrUnknownPrototype) \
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
