#pragma once

#include <Ykr/Sdk/Root.h>
#include <Ykr/Sdk/Transformation.h>
#include <Ykr/Sdk/Values.h>

// clang-format off
#define YKR_MISC_ENTRY_POINTS(X) \
    X(YkrMiscCascadedAttributesCreate, YkrUnknownPrototype) \
    X(YkrMiscCascadedAttributesDelete, YkrUnknownPrototype) \
    X(YkrMiscCascadedAttributesGet, YkrUnknownPrototype) \
    X(YkrMiscCascadedAttributesPush, YkrUnknownPrototype) \
    X(YkrMiscCascadedAttributesPushTessFace, YkrUnknownPrototype) \
    X(YkrMiscCascadedAttributesEntityReferencePush, YkrUnknownPrototype) \
    X(YkrMiscPointerFromIndexGet, YkrStatus(std::uint32_t index, YkrEEntityType type, YkrHandle* entity)) \
    X(YkrMiscRootBaseInsertAttribute, YkrStatus(YkrHandle entity, YkrHandle attribute)) \
    X(YkrMiscMarkupLinkedItemGet, YkrUnknownPrototype) \
    X(YkrMiscMarkupLinkedItemCreate, YkrUnknownPrototype) \
    X(YkrMiscGeneralTransformationGet, YkrGet<YkrMiscGeneralTransformationData>) \
    X(YkrMiscGeneralTransformationCreate, YkrCreate<YkrMiscGeneralTransformationData>) \
    X(YkrMiscCartesianTransformationGet, YkrGet<YkrMiscCartesianTransformationData>) \
    X(YkrMiscCartesianTransformationCreate, YkrCreate<YkrMiscCartesianTransformationData>) \
    X(YkrMiscEntityReferenceGet, YkrUnknownPrototype) \
    X(YkrMiscEntityReferenceCreate, YkrUnknownPrototype) \
    X(YkrMiscEntityReferenceSet, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnTopologyGet, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnTessGet, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnTessCreate, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnTopologyCreate, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnCsysItemGet, YkrUnknownPrototype) \
    X(YkrMiscReferenceOnCsysItemCreate, YkrUnknownPrototype) \
    X(YkrMiscUTF8ToUnicode, YkrStatus(const char* input, char* output)) \
    X(YkrMiscUnicodeToUTF8, YkrStatus(const char* input, char* output)) \
    X(YkrMiscUTF8ToUTF16, YkrStatus(const char* input, char* output)) \
    X(YkrMiscUTF16ToUTF8, YkrStatus(const char* input, char* output)) \
    X(YkrMiscGetErrorMsg, const char*(YkrStatus status)) \
    X(YkrMiscGetEntityTypeMsg, YkrUnknownPrototype) \
    X(YkrMiscGetMaterialProperties, YkrUnknownPrototype) \
    X(YkrMiscGetBoundingBox, YkrStatus(YkrHandle entity, YkrBoundingBoxData* box)) \
    X(YkrMiscComputeBoundingBox, YkrStatus(YkrHandle entity, const void* alwaysNull, YkrBoundingBoxData* box)) \
    X(YkrMiscPKMapperGetPKEntitiesFromYkrEntity, YkrUnknownPrototype) \
    X(YkrMiscPKMapperGetYkrEntitiesFromPKEntity, YkrUnknownPrototype) \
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
