#pragma once

#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/Material.h>
#include <Ykr/Sdk/Scene.h>
#include <Ykr/Sdk/Values.h>

/// How far the content of a product occurrence is loaded.
enum YkrEProductLoadStatus : std::int32_t {};

struct YkrAsmModelFileData {
    std::uint16_t StructSize = sizeof(YkrAsmModelFileData);
    YkrEModellerType ModellerType{};
    YkrBool UnitFromCAD{};
    double Unit{};
    std::uint32_t POccurrenceCount{};
    YkrHandle* POccurrences{};
};
static_assert(sizeof(YkrAsmModelFileData) == 40);

template <class Visitor> void VisitBuffers(YkrAsmModelFileData& data, Visitor& visit) {
    visit.Arrays(data.POccurrenceCount, data.POccurrences);
}

struct YkrAsmProductOccurrenceData {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceData);
    std::uint32_t POccurrenceCount{};
    YkrHandle* POccurrences{};
    YkrHandle Part{};
    YkrHandle Prototype{};
    YkrHandle ExternalData{};
    std::uint8_t Behaviour{};
    YkrHandle Location{};
    std::uint32_t EntityReferenceCount{};
    YkrHandle* EntityReferences{};
    std::uint32_t AnnotationCount{};
    YkrHandle* Annotations{};
    std::uint32_t ViewCount{};
    YkrHandle* Views{};
    YkrHandle EntityFilter{};
    std::uint32_t DisplayFilterCount{};
    YkrHandle* DisplayFilters{};
    std::uint32_t SceneParameterCount{};
    YkrGraphSceneDisplayParametersData* SceneParameters{};
    YkrEProductLoadStatus ProductLoadStatus{};
    std::uint32_t ProductFlags{};
    YkrBool UnitFromCAD{};
    double Unit{};
    double DensityVolumeUnit{};
    double DensityMassUnit{};
    YkrEModellerType ModellerType{};
    YkrBool InactivateAnnotations{};
    std::uint32_t MaterialAndVisualisationSetupCount{};
    YkrMaterialAndVisualisationInfos* MaterialAndVisualisationSetup{};
    std::uint32_t CameraCount{};
    YkrHandle* Camera{};
    std::uint32_t FeatureTreeCount{};
    YkrHandle* FeatureTree{};
};
static_assert(sizeof(YkrAsmProductOccurrenceData) == 240);
static_assert(offsetof(YkrAsmProductOccurrenceData, Location) == 48);
static_assert(offsetof(YkrAsmProductOccurrenceData, EntityFilter) == 104);
static_assert(offsetof(YkrAsmProductOccurrenceData, ProductLoadStatus) == 144);
static_assert(offsetof(YkrAsmProductOccurrenceData, InactivateAnnotations) == 188);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceData& data, Visitor& visit) {
    visit.Arrays(data.POccurrenceCount, data.POccurrences);
    visit.Arrays(data.EntityReferenceCount, data.EntityReferences);
    visit.Arrays(data.AnnotationCount, data.Annotations);
    visit.Arrays(data.ViewCount, data.Views);
    visit.Arrays(data.DisplayFilterCount, data.DisplayFilters);
    visit.Arrays(data.SceneParameterCount, data.SceneParameters);
    visit.Arrays(data.MaterialAndVisualisationSetupCount, data.MaterialAndVisualisationSetup);
    visit.Arrays(data.CameraCount, data.Camera);
    visit.Arrays(data.FeatureTreeCount, data.FeatureTree);
}

struct YkrAsmPartDefinitionData {
    std::uint16_t StructSize = sizeof(YkrAsmPartDefinitionData);
    YkrBoundingBoxData BoundingBox;
    std::uint32_t RepItemCount{};
    YkrHandle* RepItems{};
    std::uint32_t AnnotationCount{};
    YkrHandle* Annotations{};
    std::uint32_t ViewCount{};
    YkrHandle* Views{};
    std::uint32_t DrawingModelCount{};
    YkrHandle* DrawingModels{};
    YkrBool InactivateAnnotations{};
};
static_assert(sizeof(YkrAsmPartDefinitionData) == 152);
static_assert(offsetof(YkrAsmPartDefinitionData, RepItemCount) == 80);

template <class Visitor> void VisitBuffers(YkrAsmPartDefinitionData& data, Visitor& visit) {
    visit.Arrays(data.RepItemCount, data.RepItems);
    visit.Arrays(data.AnnotationCount, data.Annotations);
    visit.Arrays(data.ViewCount, data.Views);
    visit.Arrays(data.DrawingModelCount, data.DrawingModels);
}

struct YkrAsmLayerFilterItemData {
    std::uint16_t StructSize = sizeof(YkrAsmLayerFilterItemData);
    YkrBool IsInclusive{};
    std::uint32_t LayerIndexCount{};
    std::uint32_t* LayerIndexes{};
};
static_assert(sizeof(YkrAsmLayerFilterItemData) == 16);

template <class Visitor> void VisitBuffers(YkrAsmLayerFilterItemData& data, Visitor& visit) {
    visit.Arrays(data.LayerIndexCount, data.LayerIndexes);
}

struct YkrAsmEntityFilterItemData {
    std::uint16_t StructSize = sizeof(YkrAsmEntityFilterItemData);
    YkrBool IsInclusive{};
    std::uint32_t EntityCount{};
    YkrHandle* Entities{};
};
static_assert(sizeof(YkrAsmEntityFilterItemData) == 16);

template <class Visitor> void VisitBuffers(YkrAsmEntityFilterItemData& data, Visitor& visit) {
    visit.Arrays(data.EntityCount, data.Entities);
}

struct YkrAsmFilterData {
    std::uint16_t StructSize = sizeof(YkrAsmFilterData);
    YkrBool IsActive{};
    YkrAsmLayerFilterItemData LayerFilter;
    YkrAsmEntityFilterItemData EntityFilter;
};
static_assert(sizeof(YkrAsmFilterData) == 40);

template <class Visitor> void VisitBuffers(YkrAsmFilterData& data, Visitor& visit) {
    visit.Embedded(data.LayerFilter, data.EntityFilter);
}

/// It has no size field.
struct YkrAsmLayer {
    char* LayerName{};
    std::uint16_t Layer{};
};
static_assert(sizeof(YkrAsmLayer) == 16);

template <class Visitor> void VisitBuffers(YkrAsmLayer& data, Visitor& visit) { visit.Texts(data.LayerName); }

struct YkrFileContextData {
    std::uint16_t StructSize = sizeof(YkrFileContextData);
    char* FileName{};
    std::uint32_t ContextCount{};
    char** Contexts{};
};
static_assert(sizeof(YkrFileContextData) == 32);

template <class Visitor> void VisitBuffers(YkrFileContextData& data, Visitor& visit) {
    visit.Texts(data.FileName);
    visit.Arrays(data.ContextCount, data.Contexts);
}

struct YkrFileInformationData {
    std::uint16_t StructSize = sizeof(YkrFileInformationData);
    YkrEModellerType ModellerType{};
    char* ModelName{};
    char* SoftwareVersion{};
    char* Author{};
    char* Organization{};
    std::int32_t TimeStamp{};
};
static_assert(sizeof(YkrFileInformationData) == 48);

template <class Visitor> void VisitBuffers(YkrFileInformationData& data, Visitor& visit) {
    visit.Texts(data.ModelName, data.SoftwareVersion, data.Author, data.Organization);
}

struct YkrThumbnailData {
    std::uint16_t StructSize = sizeof(YkrThumbnailData);
    std::uint8_t* Buffer{};
    YkrEPictureDataFormat Format{};
    std::uint32_t ByteCount{};
};
static_assert(sizeof(YkrThumbnailData) == 24);
static_assert(offsetof(YkrThumbnailData, ByteCount) == 20);

template <class Visitor> void VisitBuffers(YkrThumbnailData& data, Visitor& visit) {
    visit.Arrays(data.ByteCount, data.Buffer);
}
