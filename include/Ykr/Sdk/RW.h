/*
 * Collects the settings that steer how CAD files are read, written and converted. The load side is
 * a tree: YkrRWParamsLoadData embeds the general, PMI, tessellation, assembly, entry,
 * format-specific and incremental groups by value, and the specific group embeds one record per
 * format. Visiting the root therefore leads through Embedded to the texts and arrays in the
 * leaves. The export records stand alone, one per target format, except that the 3MF record reuses
 * the tessellation group and the HTML record points to an offline record. Most defaults are zero,
 * and the others are written out as initializers.
 */
#pragma once

// The parameters of loads, exports and translations.

#include <Ykr/Sdk/Graph.h>

// With no named values in these enumerations, the defaults further down are given as bare numbers
// in braces. C++17 allows that for an enumeration with a fixed underlying type, while an
// initializer with an equals sign would not compile.
enum EYkrRevitPhysicalProperties : std::int32_t {};
enum YkrECompressBrepType : std::int32_t {};
enum YkrEJTReadTessellationLevelOfDetail : std::int32_t {};
enum YkrEJTVersion : std::int32_t {};
enum YkrEReadGeomTessMode : std::int32_t {};
enum YkrEReadingMode2D3D : std::int32_t {};
enum YkrEStepFormat : std::int32_t {};
enum YkrEStepNameFromNAUO : std::int32_t {};
enum YkrETessellationLevelOfDetail : std::int32_t {};
enum YkrETranslateToPkPartsAccurate : std::int32_t {};
enum YkrETranslateToPkPartsHealing : std::int32_t {};
enum YkrETranslateToPkPartsMergeEntities : std::int32_t {};
enum YkrETranslateToPkPartsSimplifyGeometry : std::int32_t {};
enum YkrEU3DVersion : std::int32_t {};
enum YkrEUnits : std::int32_t {};
enum YkrEWriteGeomTessMode : std::int32_t {};
enum YkrProEFamilyTables : std::int32_t {};
enum YkrProEReadConstructEntities : std::int32_t {};
enum YkrProESessionColorType : std::int32_t {};
enum YkrWebEHtmlOutputMode : std::int32_t {};

struct YkrRWParamsGeneralData {
    std::uint16_t StructSize = sizeof(YkrRWParamsGeneralData);
    // These switches start as off, so a record that is left untouched asks for none of the content
    // that they name; a caller turns on what it needs.
    YkrBool ReadSolids{};
    YkrBool ReadSurfaces{};
    YkrBool ReadWireframes{};
    YkrBool ReadPmis{};
    YkrBool ReadAttributes{};
    YkrBool ReadHiddenObjects{};
    YkrBool ReadConstructionAndReferences{};
    YkrBool ReadActiveFilter{};
    YkrEReadingMode2D3D ReadingMode2D3D{};
    YkrEReadGeomTessMode ReadGeomTessMode{};
    YkrEUnits DefaultUnit{};
    YkrBool ReadFeature{};
    std::int32_t NbMultiProcess{};
    std::uint32_t SearchTextureDirectoryCount{};
    char** SearchTextureDirectories{};
};
// Eight flags fill the bytes 2 to 9, and the first enumeration is aligned to 12. ReadFeature at 24
// stands alone and costs 3 bytes of padding before the process count at 28.
static_assert(sizeof(YkrRWParamsGeneralData) == 48);
template <class Visitor> void VisitBuffers(YkrRWParamsGeneralData& data, Visitor& visit) {
    // The count goes with an array of texts; both stay zero and null when no texture directories
    // are given.
    visit.Arrays(data.SearchTextureDirectoryCount, data.SearchTextureDirectories);
}

struct YkrRWParamsPmiData {
    std::uint16_t StructSize = sizeof(YkrRWParamsPmiData);
    YkrBool AlwaysSubstituteFont{};
    char* SubstitutionFont{};
    std::int32_t NumberOfDigitsAfterDot{};
    YkrEUnits DefaultUnit{};
    std::uint32_t ProprietaryFontDirectoryCount{};
    char** ProprietaryFontDirectories{};
    // The braces set only the first member, the size; the remaining members keep the defaults of
    // the colour structure.
    YkrGraphRgbColorData DefaultColor{0}; ///< Its size field is 0 until a colour is assigned.
    YkrBool AlwaysUseDefaultColor{};
};
static_assert(sizeof(YkrRWParamsPmiData) == 80);
template <class Visitor> void VisitBuffers(YkrRWParamsPmiData& data, Visitor& visit) {
    // The colour is an embedded structure and is reported as one, before the font name and the
    // directory table with its own count.
    visit.Embedded(data.DefaultColor);
    visit.Texts(data.SubstitutionFont);
    visit.Arrays(data.ProprietaryFontDirectoryCount, data.ProprietaryFontDirectories);
}

// The order of the fields matters in source code too: the 3MF export record initializes this
// structure by position, with the size first and the level of detail second. A field inserted
// between these two would take the wrong value or stop the build.
struct YkrRWParamsTessellationData {
    std::uint16_t StructSize = sizeof(YkrRWParamsTessellationData);
    YkrETessellationLevelOfDetail TessellationLevelOfDetail{};
    double ChordHeightRatio{};
    double AngleToleranceDeg{};
    double MinimalTriangleAngleDeg{};
    double MaxChordHeight{};
    YkrBool AccurateTessellation{};
    YkrBool AccurateTessellationWithGrid{};
    double AccurateTessellationWithGridMaximumStitchLength{};
    YkrBool AccurateSurfaceCurvatures{};
    YkrBool DoNotComputeNormalsInAccurateTessellation{};
    YkrBool KeepUVPoints{};
    YkrBool UseHeightInsteadOfRatio{};
    double MaximalTriangleEdgeLength{};
};
// The flags form two groups, two bytes at 40 and four at 56. Each group is followed by padding up
// to the next double, at 48 and at 64.
static_assert(sizeof(YkrRWParamsTessellationData) == 72);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsTessellationData> = true;

struct YkrRWParamsSearchDirData {
    std::uint16_t StructSize = sizeof(YkrRWParamsSearchDirData);
    char* PhysicalPath{};
    char* LogicalName{};
    YkrBool Recursive{};
};
static_assert(sizeof(YkrRWParamsSearchDirData) == 32);
template <class Visitor> void VisitBuffers(YkrRWParamsSearchDirData& data, Visitor& visit) {
    // The two texts are independent pointers and both start as null; Recursive is a plain value
    // and needs no mention.
    visit.Texts(data.PhysicalPath, data.LogicalName);
}

struct YkrRWParamsAssemblyData {
    std::uint16_t StructSize = sizeof(YkrRWParamsAssemblyData);
    YkrBool UseRootDirectory{};
    YkrBool RootDirRecursive{};
    std::uint32_t SearchDirectoryCount{};
    // An array of pointers to directory records, so each record is a separate object with two
    // texts of its own. PathDefinitions has the same depth but leads directly to texts.
    YkrRWParamsSearchDirData** SearchDirectories{};
    std::uint32_t PathDefinitionCount{};
    char** PathDefinitions{};
};
static_assert(sizeof(YkrRWParamsAssemblyData) == 32);
template <class Visitor> void VisitBuffers(YkrRWParamsAssemblyData& data, Visitor& visit) {
    // The tables differ in length, so each is passed with its own count. With 3 search directories
    // and 1 path definition, exchanging the counts would make the visitor read past the end of the
    // shorter table.
    visit.Arrays(data.SearchDirectoryCount, data.SearchDirectories);
    visit.Arrays(data.PathDefinitionCount, data.PathDefinitions);
}

struct YkrRWParamsMultiEntriesData {
    std::uint16_t StructSize = sizeof(YkrRWParamsMultiEntriesData);
    YkrBool LoadDefault{};
    std::uint32_t EntryCount{};
    char** Entries{};
};
// The flag at 2 and the count at 4 share the first 8 bytes with the size field, so the pointer
// follows at 8.
static_assert(sizeof(YkrRWParamsMultiEntriesData) == 16);
template <class Visitor> void VisitBuffers(YkrRWParamsMultiEntriesData& data, Visitor& visit) {
    visit.Arrays(data.EntryCount, data.Entries);
}

struct YkrRWParamsCatiaV4Data {
    std::uint16_t StructSize = sizeof(YkrRWParamsCatiaV4Data);
    char* RootDirLogicalName{};
    YkrBool AllowSearchInOtherLogicalNames{};
};
static_assert(sizeof(YkrRWParamsCatiaV4Data) == 24);
template <class Visitor> void VisitBuffers(YkrRWParamsCatiaV4Data& data, Visitor& visit) {
    // The flag beside the name is a value and stays out of the description, as do the flags in the
    // other format records.
    visit.Texts(data.RootDirLogicalName);
}

struct YkrRWParamsCatiaV5Data {
    std::uint16_t StructSize = sizeof(YkrRWParamsCatiaV5Data);
    YkrBool CacheActivation{};
    char* CachePath{};
    YkrBool UseMaterialRendering{};
};
static_assert(sizeof(YkrRWParamsCatiaV5Data) == 24);
template <class Visitor> void VisitBuffers(YkrRWParamsCatiaV5Data& data, Visitor& visit) {
    visit.Texts(data.CachePath);
}

struct YkrRWParamsUnigraphicsData {
    std::uint16_t StructSize = sizeof(YkrRWParamsUnigraphicsData);
    YkrBool ApplyToAllLevels{};
    std::uint32_t PreferredReferenceSetCount{};
    char** PreferredReferenceSets{};
    YkrBool FitAllToUpdateViewCameras{};
};
// The flag behind the pointer takes up 8 bytes together with its padding. Moving it next to the
// first flag would save that space but change the layout, so leave the order of the fields alone.
static_assert(sizeof(YkrRWParamsUnigraphicsData) == 24);
template <class Visitor> void VisitBuffers(YkrRWParamsUnigraphicsData& data, Visitor& visit) {
    visit.Arrays(data.PreferredReferenceSetCount, data.PreferredReferenceSets);
}

struct YkrRWParamsProEData {
    std::uint16_t StructSize = sizeof(YkrRWParamsProEData);
    char* CodePageName{};
    YkrBool DisplayTolerance{};
    YkrBool DisplaySubpartAnnotations{};
    YkrProESessionColorType SessionColorType{};
    // One of the few fields of this record that do not start at zero; resetting the record by
    // clearing its memory would lose this value along with the size.
    YkrProEFamilyTables FamilyTables{1};
    YkrBool BoolOpUseGenericIfNoTess{};
    YkrBool FlexCompUseGenericIfNoTess{};
    YkrBool HideSkeletons{};
    YkrBool ReadExplodeStateAsView{};
    YkrBool DisplayVisibleDatum{};
    YkrProEReadConstructEntities ReadConstructEntities{};
    YkrBool ComputeHomeView{};
    YkrBool HandlePMIScreenLocation{};
};
// The flags are spread between the enumerations: two at 16, five from 28 to 32 and two at 40. The
// padding around them places the enumerations at 20, 24 and 36.
static_assert(sizeof(YkrRWParamsProEData) == 48);
template <class Visitor> void VisitBuffers(YkrRWParamsProEData& data, Visitor& visit) {
    visit.Texts(data.CodePageName);
}

// The defaults follow the field names: each percentage starts at 0.5 and each deviation at 0.1. A
// record embedded in the STEP parameters gets these values without any action by the caller.
struct YkrRWValidationPropertiesThresholdData {
    std::uint16_t StructSize = sizeof(YkrRWValidationPropertiesThresholdData);
    double GEOMPercentVolume{0.5};
    double GEOMPercentSurfaceArea{0.5};
    double GEOMPercentIndependentSurfaceArea{0.5};
    double GEOMPercentIndependentCurveLength{0.5};
    double GEOMDeviationCentroid{0.1};
    double GEOMDeviationIndependentSurfaceCentroid{0.1};
    double GEOMDeviationIndependentCurveCentroid{0.1};
    double GEOMDeviationPointSetCentroid{0.1};
    double GEOMDeviationBoundingBox{0.1};
    double PMIPercentAffectedArea{0.5};
    double PMIPercentAffectedCurveLength{0.5};
    double PMIPercentCurveLength{0.5};
    double PMIPercentSurfaceArea{0.5};
    double PMIDeviationCurveCentroid{0.1};
    double PMIDeviationSurfaceCentroid{0.1};
    double ASMDeviationNotionalSolidsCentroid{0.1};
};
// The header takes 8 bytes and the sixteen doubles take 128, which gives 136.
static_assert(sizeof(YkrRWValidationPropertiesThresholdData) == 136);
template <> inline constexpr bool YkrIsPlain<YkrRWValidationPropertiesThresholdData> = true;

struct YkrRWParamsStepData {
    std::uint16_t StructSize = sizeof(YkrRWParamsStepData);
    YkrBool PreferProductName{};
    YkrBool PreferFirstColor{};
    // Starts at 2 and not at zero, so a value-initialized record differs from a zeroed one here,
    // as it does in SplitSHELL_BASED_SURFACE_MODEL below.
    YkrEStepNameFromNAUO NameFromNAUO{2};
    char* CodePageName{};
    YkrBool SplitSHELL_BASED_SURFACE_MODEL{1};
    YkrBool HealOrientations{};
    YkrBool ReadValidationProperties{};
    YkrBool ComputeValidationProperties{};
    YkrBool AddResultToName{};
    YkrRWValidationPropertiesThresholdData ValidationPropertiesThreshold;
};
// The five flags from 16 to 20 are padded to 24, where the thresholds begin. Their 136 bytes
// complete the 160, so a new threshold would have to be reflected in both assertions.
static_assert(sizeof(YkrRWParamsStepData) == 160);
template <class Visitor> void VisitBuffers(YkrRWParamsStepData& data, Visitor& visit) {
    // The thresholds are plain, yet they are still reported as an embedded structure, so that the
    // visitor sees each nested record of the parameters.
    visit.Embedded(data.ValidationPropertiesThreshold);
    visit.Texts(data.CodePageName);
}

struct YkrRWParamsIGESData {
    std::uint16_t StructSize = sizeof(YkrRWParamsIGESData);
    YkrBool SewBrepModels{};
};
static_assert(sizeof(YkrRWParamsIGESData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsIGESData> = true;

struct YkrRWParamsIFCData {
    std::uint16_t StructSize = sizeof(YkrRWParamsIFCData);
    char* CodePageName{};
    char* XMLFilePathForAttributes{};
    YkrBool IFCOWNERHISTORYOptimized{};
    // On by default, while the other three flags of this record start as off.
    YkrBool FACETED_BREPAsOneFace{1};
    YkrBool AttributesOnlyGlobalId{};
    YkrBool HideWireframes{};
};
static_assert(sizeof(YkrRWParamsIFCData) == 32);
template <class Visitor> void VisitBuffers(YkrRWParamsIFCData& data, Visitor& visit) {
    visit.Texts(data.CodePageName, data.XMLFilePathForAttributes);
}

struct YkrRWParamsJTData {
    std::uint16_t StructSize = sizeof(YkrRWParamsJTData);
    // The default is 2, and three other fields of this header, for STEP names, 3MF tessellation
    // and STL units, are also preset to 2; these are different enumerations, so the equal numbers
    // say nothing about a shared meaning.
    YkrEJTReadTessellationLevelOfDetail ReadTessellationLevelOfDetail{2};
};
static_assert(sizeof(YkrRWParamsJTData) == 8);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsJTData> = true;

struct YkrRWParamsParasolidData {
    std::uint16_t StructSize = sizeof(YkrRWParamsParasolidData);
    YkrBool KeepParsedEntities{};
};
static_assert(sizeof(YkrRWParamsParasolidData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsParasolidData> = true;

struct YkrRWParamsSolidworksData {
    std::uint16_t StructSize = sizeof(YkrRWParamsSolidworksData);
    YkrBool LoadAllConfigsData{};
    // This field is 16 bits wide, while the field of the same name in the Pro/E record is a
    // one-byte YkrBool. It is aligned to 4, which leaves byte 3 unused and gives the 6 bytes
    // asserted below.
    std::uint16_t DisplayVisibleDatum{};
};
static_assert(sizeof(YkrRWParamsSolidworksData) == 6);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsSolidworksData> = true;

struct YkrRWParamsInventorData {
    std::uint16_t StructSize = sizeof(YkrRWParamsInventorData);
    // On by default, so a caller who does not want this has to clear it explicitly.
    YkrBool UseTessForFile{1};
};
static_assert(sizeof(YkrRWParamsInventorData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsInventorData> = true;

struct YkrRWParamsRhinoData {
    std::uint16_t StructSize = sizeof(YkrRWParamsRhinoData);
    YkrBool ForceRenderedModeColors{};
};
static_assert(sizeof(YkrRWParamsRhinoData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsRhinoData> = true;

struct YkrRWParamsRevitData {
    std::uint16_t StructSize = sizeof(YkrRWParamsRevitData);
    EYkrRevitPhysicalProperties PhysicalProperties{};
};
static_assert(sizeof(YkrRWParamsRevitData) == 8);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsRevitData> = true;

struct YkrRWParamsSpecificLoadData {
    // The size of the whole group. Each embedded record also carries its own size, written by its
    // own initializer, so replacing one member by a default-constructed record leaves the rest
    // consistent.
    std::uint16_t StructSize = sizeof(YkrRWParamsSpecificLoadData);
    YkrRWParamsCatiaV4Data CatiaV4;
    YkrRWParamsCatiaV5Data CatiaV5;
    YkrRWParamsUnigraphicsData Unigraphics;
    YkrRWParamsProEData ProE;
    YkrRWParamsStepData Step;
    YkrRWParamsIGESData IGES;
    YkrRWParamsIFCData IFC;
    YkrRWParamsJTData JT;
    YkrRWParamsParasolidData Parasolid;
    YkrRWParamsSolidworksData Solidworks;
    YkrRWParamsInventorData Inventor;
    YkrRWParamsRhinoData Rhino;
    YkrRWParamsRevitData Revit;
};
// The records lie one behind the other: CATIA V4 from 8, STEP from 128 to 288, IGES in 4 bytes
// from 288, and IFC from 296 after 4 bytes of padding. Parasolid, Solidworks, Inventor and Rhino
// need only 2-byte alignment and pack tightly from 336 to 354. Revit starts at 356, and padding
// rounds its end at 364 up to 368.
static_assert(sizeof(YkrRWParamsSpecificLoadData) == 368);
template <class Visitor> void VisitBuffers(YkrRWParamsSpecificLoadData& data, Visitor& visit) {
    // All thirteen formats are named. IFC comes before IGES here although it is declared after it,
    // which has no effect on the layout because the members are passed by reference. A format
    // added to the structure has to be added to this list as well.
    visit.Embedded(data.CatiaV4, data.CatiaV5, data.Unigraphics, data.ProE, data.Step, data.IFC, data.IGES, data.JT,
                   data.Parasolid, data.Solidworks, data.Inventor, data.Rhino, data.Revit);
}

struct YkrRWParamsIncrementalLoadData {
    std::uint16_t StructSize = sizeof(YkrRWParamsIncrementalLoadData);
    YkrBool LoadStructureOnly{};
    YkrBool LoadNoDependencies{};
    YkrHandle RootProductOccurrence{};
    std::uint32_t ProductOccurrenceCount{};
    YkrHandle* ProductOccurrences{};
};
static_assert(sizeof(YkrRWParamsIncrementalLoadData) == 32);
template <class Visitor> void VisitBuffers(YkrRWParamsIncrementalLoadData& data, Visitor& visit) {
    // The count covers ProductOccurrences only; the root is a single handle beside the table and
    // not its first entry.
    visit.Arrays(data.ProductOccurrenceCount, data.ProductOccurrences);
}

struct YkrRWParamsLoadData {
    std::uint16_t StructSize = sizeof(YkrRWParamsLoadData);
    YkrRWParamsGeneralData General;
    YkrRWParamsPmiData Pmi;
    YkrRWParamsTessellationData Tessellation;
    YkrRWParamsAssemblyData Assembly;
    YkrRWParamsMultiEntriesData MultiEntries;
    YkrRWParamsSpecificLoadData Specifics;
    YkrRWParamsIncrementalLoadData Incremental;
};
// Adding up the groups gives the total: 8 for the header, then 48, 80, 72, 32, 16, 368 and 32
// bytes make 656. When a nested record changes its size, its own assertion points to the cause
// more directly than this one.
static_assert(sizeof(YkrRWParamsLoadData) == 656);
template <class Visitor> void VisitBuffers(YkrRWParamsLoadData& data, Visitor& visit) {
    // Each of the seven groups is listed, the plain tessellation group last. Texts and arrays are
    // not mentioned because they belong to the groups and are described there.
    visit.Embedded(data.General, data.Pmi, data.Assembly, data.MultiEntries, data.Specifics, data.Incremental,
                   data.Tessellation);
}

struct YkrRWParamsExport3mfData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExport3mfData);
    YkrBool KeepCurrentTessellation{1};
    // The braces set the first two fields by position, and the rest keep their defaults. The size
    // has to be repeated because an explicit value replaces the initializer of that field, and the
    // enumeration needs its type name because a bare 2 would not convert to it.
    YkrRWParamsTessellationData Tessellation{sizeof(YkrRWParamsTessellationData), YkrETessellationLevelOfDetail{2}};
    char* Description{};
    char* Copyright{};
    char* LicenseTerms{};
};
static_assert(sizeof(YkrRWParamsExport3mfData) == 104);
template <class Visitor> void VisitBuffers(YkrRWParamsExport3mfData& data, Visitor& visit) {
    visit.Embedded(data.Tessellation);
    visit.Texts(data.Description, data.Copyright, data.LicenseTerms);
}

struct YkrRWParamsExportAcisData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportAcisData);
    YkrBool SaveAsMillimeter{};
    YkrBool SaveAsBinary{};
    YkrBool ForceSurfaceDuplication{};
};
// Three flags end at byte 5, and the 2-byte alignment of the size field rounds the total up to 6.
static_assert(sizeof(YkrRWParamsExportAcisData) == 6);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportAcisData> = true;

struct YkrRWParamsExportFbxData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportFbxData);
    YkrBool Ascii{};
    char* TextureFolder{};
};
static_assert(sizeof(YkrRWParamsExportFbxData) == 16);
template <class Visitor> void VisitBuffers(YkrRWParamsExportFbxData& data, Visitor& visit) {
    visit.Texts(data.TextureFolder);
}

struct YkrRWHtmlOfflineData {
    std::uint16_t StructSize = sizeof(YkrRWHtmlOfflineData);
    std::uint32_t OptionFlags{3};
    // Starts as null. OptionFlags is a plain value with a default of its own, so only this path is
    // passed to the visitor.
    char* PathToHtmlViewerFile{};
};
static_assert(sizeof(YkrRWHtmlOfflineData) == 16);
template <class Visitor> void VisitBuffers(YkrRWHtmlOfflineData& data, Visitor& visit) {
    visit.Texts(data.PathToHtmlViewerFile);
}

struct YkrRWParamsExportHtmlData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportHtmlData);
    YkrBool IncludeMeasurementInformation{1};
    char* HtmlTemplateName{};
    char* AdditionalFontDirectory{};
    YkrWebEHtmlOutputMode HtmlOutputMode{};
    // Null unless the caller attaches a record. The defaults of the offline record, such as its
    // option flags, therefore take part only when one has been created and linked here.
    YkrRWHtmlOfflineData* HtmlOfflineData{};
};
static_assert(sizeof(YkrRWParamsExportHtmlData) == 40);
template <class Visitor> void VisitBuffers(YkrRWParamsExportHtmlData& data, Visitor& visit) {
    visit.Texts(data.HtmlTemplateName, data.AdditionalFontDirectory);
    visit.Optional(data.HtmlOfflineData);
}

struct YkrRWParamsExportIgesData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportIgesData);
    YkrBool SaveAnalyticsToNurbs{};
    YkrBool SaveFacetedToWireframe{};
    YkrBool SaveSolidsAsFaces{};
    YkrBool WriteHiddenObjects{};
    YkrBool WriteTessellation{};
    char* Application{};
    char* Version{};
};
// Five flags fill 2 to 6 and one byte of padding follows. The gap before the pointers is thus
// nearly used up: one more flag would fit without moving them, a second would push both pointers
// back.
static_assert(sizeof(YkrRWParamsExportIgesData) == 24);
template <class Visitor> void VisitBuffers(YkrRWParamsExportIgesData& data, Visitor& visit) {
    visit.Texts(data.Application, data.Version);
}

struct YkrRWParamsExportJTData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportJTData);
    // The tessellation mode starts at 1 and WritePMI is on, while hidden objects are off; the STEP
    // export record starts with its PMI flag off.
    YkrEWriteGeomTessMode WriteGeomTessMode{1};
    YkrBool WriteHiddenObjects{};
    YkrBool WritePMI{1};
    YkrEJTVersion JTVersion{};
};
static_assert(sizeof(YkrRWParamsExportJTData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportJTData> = true;

struct YkrRWParamsExportObjData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportObjData);
    char* TextureFolder{};
};
static_assert(sizeof(YkrRWParamsExportObjData) == 16);
template <class Visitor> void VisitBuffers(YkrRWParamsExportObjData& data, Visitor& visit) {
    visit.Texts(data.TextureFolder);
}

struct YkrRWParamsExportParasolidData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportParasolidData);
    YkrBool SaveSolidsAsFaces{};
    YkrBool WriteTessellation{};
    YkrBool WriteBlankedEntities{};
    char* Application{};
    char* Version{};
    YkrBool BStrictAssemblyStructure{};
    YkrBool ExplodeMultiBodies{};
    YkrBool MakePointsWithCoordinateSystems{};
};
// The flags stand in two groups around the texts, at 2 to 4 and at 24 to 26, so the second group
// adds 8 bytes with its padding.
static_assert(sizeof(YkrRWParamsExportParasolidData) == 32);
template <class Visitor> void VisitBuffers(YkrRWParamsExportParasolidData& data, Visitor& visit) {
    visit.Texts(data.Application, data.Version);
}

struct YkrRWParamsExportPrcData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportPrcData);
    YkrBool CompressBrep{};
    YkrBool CompressTessellation{};
    YkrECompressBrepType CompressBrepType{};
    YkrBool RemoveBRep{};
    YkrBool RemoveAttributes{};
};
// The compression type has to be aligned to 4, which it reaches without padding because the two
// flags before it fill 2 and 3.
static_assert(sizeof(YkrRWParamsExportPrcData) == 12);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportPrcData> = true;

struct YkrRWParamsExportVtzData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportVtzData);
    YkrBool IncludeMeasurementInformation{};
};
static_assert(sizeof(YkrRWParamsExportVtzData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportVtzData> = true;

struct YkrRWParamsExportStepData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportStepData);
    YkrEStepFormat StepFormat{};
    YkrBool SaveFacetedToWireframe{};
    YkrBool SaveAnalyticsToNurbs{};
    YkrBool UseShortNames{};
    char* Application{};
    char* Version{};
    YkrBool WritePMI{};
    YkrBool WriteAttributes{};
    YkrBool WriteUVCurves{};
    char* Config{};
    YkrBool WriteValidationProperties{};
    YkrBool WritePMIWithSemantic{};
    YkrBool WritePMIAsTessellated{};
    char* User{};
    char* Organisation{};
    char* Authorisation{};
};
// Three groups of three flags, at 8, 32 and 48, are each padded to 8 bytes before a text. This is
// how six pointers, nine flags, an enumeration and the size field come to 80 bytes.
static_assert(sizeof(YkrRWParamsExportStepData) == 80);
template <class Visitor> void VisitBuffers(YkrRWParamsExportStepData& data, Visitor& visit) {
    // All six texts are named in one call, although flags separate them in the structure; Texts
    // takes them one by one, so they do not have to be neighbours.
    visit.Texts(data.Application, data.Version, data.Config, data.User, data.Organisation, data.Authorisation);
}

struct YkrRWParamsExportStlData {
    // The tessellation settings are repeated here as direct fields and not embedded as
    // YkrRWParamsTessellationData. The two lists are not the same: this one has
    // KeepCurrentTessellation and lacks KeepUVPoints and the switch for normals, so the records
    // cannot be copied onto each other as blocks.
    std::uint16_t StructSize = sizeof(YkrRWParamsExportStlData);
    YkrBool BinaryFile{};
    YkrETessellationLevelOfDetail TessellationLevelOfDetail{};
    double ChordHeightRatio{};
    double AngleToleranceDeg{};
    double MinimalTriangleAngleDeg{};
    double MaxChordHeight{};
    YkrBool AccurateTessellation{};
    YkrBool AccurateTessellationWithGrid{};
    double AccurateTessellationWithGridMaximumStitchLength{};
    YkrBool AccurateSurfaceCurvatures{};
    YkrBool KeepCurrentTessellation{};
    YkrBool UseHeightInsteadOfRatio{};
    double MaximalTriangleEdgeLength{};
    // Follows the last double at 72 and is padded to 80. It starts at 2, whereas the units in the
    // load parameters start at zero.
    YkrEUnits ExportUnit{2};
};
static_assert(sizeof(YkrRWParamsExportStlData) == 80);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportStlData> = true;

struct YkrRWParamsExportU3DData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportU3DData);
    YkrEU3DVersion U3DVersion{};
    YkrBool MeshQuality{};
    // A single unsigned byte, so values above 255 do not fit; it sits at 9, directly behind the
    // MeshQuality flag.
    std::uint8_t MeshQualityValue{};
};
static_assert(sizeof(YkrRWParamsExportU3DData) == 12);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportU3DData> = true;

struct YkrRWParamsExportXMLData {
    std::uint16_t StructSize = sizeof(YkrRWParamsExportXMLData);
    YkrBool ExportMetadata{1};
    YkrBool ExportTransformations{1};
    YkrBool ExportColorMaterial{1};
    YkrBool ExportProductInformationByFormat{};
};
// Four flags fill the bytes 2 to 5 exactly, without padding. Any further flag would raise the size
// to 8.
static_assert(sizeof(YkrRWParamsExportXMLData) == 6);
template <> inline constexpr bool YkrIsPlain<YkrRWParamsExportXMLData> = true;

struct YkrRWParamsTranslateToPkPartsData {
    std::uint16_t StructSize = sizeof(YkrRWParamsTranslateToPkPartsData);
    // Healing and ComputeAccurateEdges both start at 2 but are of different enumeration types, so
    // neither can be assigned to the other without a cast.
    YkrETranslateToPkPartsHealing Healing{2};
    YkrETranslateToPkPartsAccurate ComputeAccurateEdges{2};
    YkrBool DisjoinIfFaceFaceError{};
    YkrBool Sew{};
    double SewingTolerance{};
    YkrETranslateToPkPartsSimplifyGeometry SimplifyGeometry{};
    YkrETranslateToPkPartsMergeEntities MergeEntities{};
    char* PSBodyShopPath{};
    YkrHandle* Mapper{}; ///< A cell that holds the mapper's handle, or null.
    YkrBool UseColour2Attribute{};
    YkrBool UseUNameAttribute{};
    YkrBool UseLayerAttribute{};
    YkrBool UseUTF8ForNameAttribute{};
    std::uint32_t NbProc{};
    // On by default, in contrast to the four attribute flags above, which start as off.
    YkrBool ExportNormalsWithTessellation{1};
};
static_assert(sizeof(YkrRWParamsTranslateToPkPartsData) == 64);
// The four attribute flags fill 48 to 51, so NbProc follows at 52 without padding. Checking the
// last flag of the run makes sure that none was dropped or added before it, which the total size
// alone might hide in padding.
static_assert(offsetof(YkrRWParamsTranslateToPkPartsData, UseUTF8ForNameAttribute) == 51);
template <class Visitor> void VisitBuffers(YkrRWParamsTranslateToPkPartsData& data, Visitor& visit) {
    visit.Texts(data.PSBodyShopPath);
    // The mapper is first reported as an optional pointer to one element and then marked with
    // Uncopied. The two calls belong together: the second sets this cell apart from ordinary
    // optional parts of a record, so keep it when the description changes.
    visit.Optional(data.Mapper);
    visit.Uncopied(data.Mapper);
}
