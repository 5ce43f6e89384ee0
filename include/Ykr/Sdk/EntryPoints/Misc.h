#pragma once

#include <Ykr/Sdk/Material.h>
#include <Ykr/Sdk/Mkp.h>
#include <Ykr/Sdk/Reference.h>
#include <Ykr/Sdk/Root.h>
#include <Ykr/Sdk/Scene.h>
#include <Ykr/Sdk/Tess.h>
#include <Ykr/Sdk/Transformation.h>
#include <Ykr/Sdk/Values.h>

// clang-format off
#define YKR_MISC_ENTRY_POINTS(X) \
    X(YkrMiscCascadedAttributesCreate, YkrStatus(YkrHandle* created)) \
    X(YkrMiscCascadedAttributesDelete, YkrUnknownPrototype) \
    X(YkrMiscCascadedAttributesGet, YkrGet<YkrMiscCascadedAttributesData>) \
    X(YkrMiscCascadedAttributesPush, YkrStatus(YkrHandle attributes, YkrHandle entity, YkrHandle father)) \
    X(YkrMiscCascadedAttributesPushTessFace, \
      YkrStatus(YkrHandle attributes, YkrHandle item, YkrHandle tessellation, const YkrTessFaceData* face, \
                std::uint32_t faceIndex, YkrHandle father)) \
    X(YkrMiscCascadedAttributesEntityReferencePush, YkrStatus(YkrHandle attributes, YkrHandle occurrence, void* answer)) \
    X(YkrMiscPointerFromIndexGet, YkrStatus(std::uint32_t index, YkrEEntityType type, YkrHandle* entity)) \
    X(YkrMiscRootBaseInsertAttribute, YkrStatus(YkrHandle entity, YkrHandle attribute)) \
    X(YkrMiscMarkupLinkedItemGet, YkrGet<YkrMiscMarkupLinkedItemData>) \
    X(YkrMiscMarkupLinkedItemCreate, YkrCreate<YkrMiscMarkupLinkedItemData>) \
    X(YkrMiscGeneralTransformationGet, YkrGet<YkrMiscGeneralTransformationData>) \
    X(YkrMiscGeneralTransformationCreate, YkrCreate<YkrMiscGeneralTransformationData>) \
    X(YkrMiscCartesianTransformationGet, YkrGet<YkrMiscCartesianTransformationData>) \
    X(YkrMiscCartesianTransformationCreate, YkrCreate<YkrMiscCartesianTransformationData>) \
    X(YkrMiscEntityReferenceGet, YkrGet<YkrMiscEntityReferenceData>) \
    X(YkrMiscEntityReferenceCreate, YkrCreate<YkrMiscEntityReferenceData>) \
    X(YkrMiscEntityReferenceSet, YkrSet<YkrMiscEntityReferenceData>) \
    X(YkrMiscReferenceOnTopologyGet, YkrGet<YkrMiscReferenceOnTopologyData>) \
    X(YkrMiscReferenceOnTessGet, YkrGet<YkrMiscReferenceOnTessData>) \
    X(YkrMiscReferenceOnTessCreate, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnTopologyCreate, YkrCreate<YkrMiscReferenceOnTopologyData>) \
    X(YkrMiscReferenceOnCsysItemGet, YkrGet<YkrMiscReferenceOnCsysItemData>) \
    X(YkrMiscReferenceOnCsysItemCreate, YkrCreate<YkrMiscReferenceOnCsysItemData>) \
    X(YkrMiscUTF8ToUnicode, YkrStatus(const char* input, char* output)) \
    X(YkrMiscUnicodeToUTF8, YkrStatus(const char* input, char* output)) \
    X(YkrMiscUTF8ToUTF16, YkrStatus(const char* input, char* output)) \
    X(YkrMiscUTF16ToUTF8, YkrStatus(const char* input, char* output)) \
    X(YkrMiscGetErrorMsg, const char*(YkrStatus status)) \
    X(YkrMiscGetEntityTypeMsg, YkrUnknownPrototype) \
    X(YkrMiscGetMaterialProperties, YkrStatus(YkrHandle entity, YkrMiscMaterialPropertiesData* properties)) \
    X(YkrMiscGetBoundingBox, YkrStatus(YkrHandle entity, YkrBoundingBoxData* box)) \
    X(YkrMiscComputeBoundingBox, YkrStatus(YkrHandle entity, const void* alwaysNull, YkrBoundingBoxData* box)) \
    X(YkrMiscPKMapperGetPKEntitiesFromYkrEntity, \
      YkrStatus(YkrHandle mapper, YkrHandle entity, std::uint32_t* count, int** tags)) \
    X(YkrMiscPKMapperGetYkrEntitiesFromPKEntity, \
      YkrStatus(YkrHandle mapper, int tag, std::uint32_t* count, YkrHandle** entities)) \
    X(YkrMiscAttributeGet, YkrGet<YkrMiscAttributeData>) \
    X(YkrMiscAttributeCreate, YkrCreate<YkrMiscAttributeData>) \
    X(YkrMiscRootBaseSetName, YkrUnknownPrototype) \
    X(YkrMiscGetEnglishFontNameFromLocalFontName, YkrUnknownPrototype) \
    X(YkrMiscPKMapperDump, YkrUnknownPrototype) \
    X(YkrMiscCartesianTransformationValidate, YkrUnknownPrototype) \
    X(YkrMiscMapPtrToPtrCreate, YkrUnknownPrototype) \
    X(YkrMiscMapPtrToPtrGetValueAt, YkrUnknownPrototype) \
    X(YkrMiscMapPtrToPtrSetValueAt, YkrUnknownPrototype) \
    X(YkrMiscExtractPrcFromPdf, YkrUnknownPrototype)
// clang-format on

YKR_MISC_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
