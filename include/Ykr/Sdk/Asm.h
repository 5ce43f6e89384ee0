#pragma once

#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/Material.h>
#include <Ykr/Sdk/Scene.h>
#include <Ykr/Sdk/Transformation.h>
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
    visit.Embedded(data.BoundingBox);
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

// What a product occurrence keeps of the CAD system that it was read from. The SDK fills these structures for an
// occurrence handle and takes nothing back; the library interprets none of their values.

/// The kind of a CATIA file.
enum YkrEProductOccurrenceTypeCat : std::int32_t {};
/// The kind of an Inventor occurrence.
enum YkrEProductOccurrenceTypeInv : std::int32_t {};
/// The kind of a SolidWorks occurrence.
enum YkrEProductOccurrenceTypeSLW : std::int32_t {};

struct YkrAsmProductOccurrenceDataCat {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataCat);
    YkrEProductOccurrenceTypeCat CatiaFileType{};
    std::int32_t ModelNumber{};
    std::uint32_t IdWorkspace{};
    std::int32_t TypeWorkspace{};
    char* ModelName{};
    char* User{};
    char* Datm{};
    char* Timem{};
    char* Version{};
    char* Release{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataCat) == 72);
static_assert(offsetof(YkrAsmProductOccurrenceDataCat, ModelName) == 24);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceDataCat& data, Visitor& visit) {
    visit.Texts(data.ModelName, data.User, data.Datm, data.Timem, data.Version, data.Release);
}

struct YkrAsmProductOccurrenceDataCV5 {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataCV5);
    char* RootFilePath{};
    std::int32_t RootModificationTime{};
    std::int32_t RootUpdateIndex{};
    std::int32_t CurrentAsmProductIdentifier{};
    std::int32_t NotUpdatedAsmProductIdentifier{};
    std::int32_t CLSID[4]{};
    YkrBool ProductInError{};
    YkrBool HasCGMInformation{};
    YkrBool FromCATPart{};
    char* Version{};
    char* PartNumber{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataCV5) == 72);
static_assert(offsetof(YkrAsmProductOccurrenceDataCV5, CLSID) == 32);
static_assert(offsetof(YkrAsmProductOccurrenceDataCV5, ProductInError) == 48);
static_assert(offsetof(YkrAsmProductOccurrenceDataCV5, Version) == 56);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceDataCV5& data, Visitor& visit) {
    visit.Texts(data.RootFilePath, data.Version, data.PartNumber);
}

struct YkrAsmProductOccurrenceDataInv {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataInv);
    YkrEProductOccurrenceTypeInv Type{};
    std::int32_t CLSID[4]{};
    std::int32_t NodeID{};
    std::uint32_t OccurrenceIDCount{};
    std::int32_t* OccurrenceID{};
    std::uint32_t FlexibleOccurrenceIDCount{};
    std::int32_t* FlexibleOccurrenceIDs{};
    YkrBool IsSubstituted{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataInv) == 64);
static_assert(offsetof(YkrAsmProductOccurrenceDataInv, OccurrenceIDCount) == 28);
static_assert(offsetof(YkrAsmProductOccurrenceDataInv, FlexibleOccurrenceIDs) == 48);
static_assert(offsetof(YkrAsmProductOccurrenceDataInv, IsSubstituted) == 56);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceDataInv& data, Visitor& visit) {
    visit.Arrays(data.OccurrenceIDCount, data.OccurrenceID);
    visit.Arrays(data.FlexibleOccurrenceIDCount, data.FlexibleOccurrenceIDs);
}

struct YkrAsmProductOccurrenceDataJT {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataJT);
    std::uint16_t ValidDisplayFields{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataJT) == 4);
template <> inline constexpr bool YkrIsPlain<YkrAsmProductOccurrenceDataJT> = true;

struct YkrAsmProductOccurrenceDataProe {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataProe);
    double Accuracy{};
    char* PartName{};
    std::int32_t ProEMemberType{};
    std::int32_t ProEMemberId{};
    YkrBool XprOrXas{};
    YkrBool HasFamilyTable{};
    YkrBool HasBooleanOperation{};
    YkrBool HasFlexibleComponent{};
    YkrMiscCartesianTransformationData* DefaultExplodePosition{};
    std::uint32_t ExplodedProductCount{};
    YkrHandle* ExplodedProducts{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataProe) == 64);
static_assert(offsetof(YkrAsmProductOccurrenceDataProe, XprOrXas) == 32);
static_assert(offsetof(YkrAsmProductOccurrenceDataProe, DefaultExplodePosition) == 40);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceDataProe& data, Visitor& visit) {
    visit.Texts(data.PartName);
    visit.Optional(data.DefaultExplodePosition);
    visit.Arrays(data.ExplodedProductCount, data.ExplodedProducts);
}

/// It has no size field.
struct YkrAsmAttachmentsInfosSLW {
    std::int32_t RiIndex{};
    std::int32_t ConfigID{};
    char* ReplacedFilePath{};
    std::uint32_t PathInAssemblyTreeCount{};
    char** PathsInAssemblyTree{};
};
static_assert(sizeof(YkrAsmAttachmentsInfosSLW) == 32);

template <class Visitor> void VisitBuffers(YkrAsmAttachmentsInfosSLW& data, Visitor& visit) {
    visit.Texts(data.ReplacedFilePath);
    visit.Arrays(data.PathInAssemblyTreeCount, data.PathsInAssemblyTree);
}

struct YkrAsmProductOccurrenceDataSLW {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataSLW);
    char* NodeSlwID{};
    std::int32_t IndexCfg{};
    char* CfgName{};
    YkrEProductOccurrenceTypeSLW Type{};
    std::uint32_t AttachementCount{};
    YkrAsmAttachmentsInfosSLW* Attachements{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataSLW) == 48);
static_assert(offsetof(YkrAsmProductOccurrenceDataSLW, AttachementCount) == 36);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceDataSLW& data, Visitor& visit) {
    visit.Texts(data.NodeSlwID, data.CfgName);
    visit.Arrays(data.AttachementCount, data.Attachements);
}

/// It has no size field.
struct YkrPromotedBodyUg {
    std::uint32_t BaseTagOcc{};
    std::uint32_t BaseTag{};
    std::uint32_t PromotedBodyID{};
};
static_assert(sizeof(YkrPromotedBodyUg) == 12);
template <> inline constexpr bool YkrIsPlain<YkrPromotedBodyUg> = true;

/// It has no size field.
struct YkrElementsByRefsetUg {
    char* Refset{};
    std::uint32_t ElementCount{};
    std::uint32_t* Elements{};
};
static_assert(sizeof(YkrElementsByRefsetUg) == 24);

template <class Visitor> void VisitBuffers(YkrElementsByRefsetUg& data, Visitor& visit) {
    visit.Texts(data.Refset);
    visit.Arrays(data.ElementCount, data.Elements);
}

struct YkrAsmProductOccurrenceDataUg {
    std::uint16_t StructSize = sizeof(YkrAsmProductOccurrenceDataUg);
    char* RootFilePath{};
    char* FileName{};
    char* InstanceFileName{};
    char* RefSet{};
    char* PartUID{};
    std::uint32_t InstanceTag{};
    std::uint32_t PromotedBodyCount{};
    YkrPromotedBodyUg* PromotedBodies{};
    std::uint32_t ChildrenByRefsetCount{};
    YkrElementsByRefsetUg* ChildrenByRefsets{};
    std::uint32_t SolidsByRefsetCount{};
    YkrElementsByRefsetUg* SolidsByRefsets{};
};
static_assert(sizeof(YkrAsmProductOccurrenceDataUg) == 96);
static_assert(offsetof(YkrAsmProductOccurrenceDataUg, PromotedBodyCount) == 52);
static_assert(offsetof(YkrAsmProductOccurrenceDataUg, SolidsByRefsets) == 88);

template <class Visitor> void VisitBuffers(YkrAsmProductOccurrenceDataUg& data, Visitor& visit) {
    visit.Texts(data.RootFilePath, data.FileName, data.InstanceFileName, data.RefSet, data.PartUID);
    visit.Arrays(data.PromotedBodyCount, data.PromotedBodies);
    visit.Arrays(data.ChildrenByRefsetCount, data.ChildrenByRefsets);
    visit.Arrays(data.SolidsByRefsetCount, data.SolidsByRefsets);
}
