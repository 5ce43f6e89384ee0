#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Asm {

/// The root of a model: what a CAD file is read into, and what is exported. Commit() creates it, and is refused once
/// there is a handle. The model stays in the SDK when its wrappers are gone.
class YKR_API ModelFile final : public AbstractEntity {
    YKR_ENTITY(ModelFile)

public:
    /// With `deep` 0, a plain copy. Otherwise the copy has no handle and holds what the SDK has for that of `other`, so
    /// that Commit() creates a new entity, which refers to the same entities as the old one.
    ModelFile(const ModelFile& other, signed char deep);

    YkrEModellerType GetModellerType() const;
    void SetModellerType(YkrEModellerType type);

    YkrBool GetUnitFromCAD() const;
    void SetUnitFromCAD(signed char fromCAD);

    double GetUnit() const;
    void SetUnit(double unit);

    /// The roots of the product structure.
    const ProductOccurrenceArray& GetPOccurrences() const;
    ProductOccurrenceArray& GetPOccurrences();
    void SetPOccurrences(const ProductOccurrenceArray& roots);

    /// The unit as the SDK computes it, whatever the model's own field says.
    YkrStatus GetUnit(double& unit) const;
    /// The box around what Draw() shows with these flags.
    YkrStatus GetBoundingBox(BoundingBox& box, unsigned int flags) const;
    YkrStatus ComputeBoundingBox(BoundingBox& box) const;

    /// `contexts` is replaced whatever the status.
    YkrStatus GetFilesContexts(FileContextArray& contexts) const;
    /// The SDK's three lists of the model's files; empty on failure. Without a handle it gives -102 and changes none.
    YkrStatus GetFilePaths(UTF8StringArray& first, UTF8StringArray& second, UTF8StringArray& third) const;

    /// @name Changes inside the SDK, after which no wrapper is fetched again
    /// @{
    YkrStatus SimplifyCurveAndSurfaceAsAnalytic(double tolerance);
    YkrStatus SimplifyWithAnalytics(double tolerance, const EntityTypeArray& types);
    YkrStatus UnloadParts(const ProductOccurrenceArray& occurrences);
    YkrStatus XmlParsing(const UTF8String& text);
    /// @}

    YkrStatus Draw(unsigned int flags);
    static YkrStatus ActivateXMLTrace(signed char on);

    /// @name Loaders
    /// They throw nothing when the SDK fails: GetStatus() of the result gives the load status or, if that is 0 and the
    /// SDK gave a handle, the status of the fetch. A load that ends with a warning therefore tests false, although the
    /// model has a handle and can be read and walked. The forms without parameters use a default RW::ParamsLoad.
    /// @{
    static ModelFile Load(const UTF8String& path, const RW::ParamsLoad& params);
    static ModelFile Load(const UTF8String& path);
    static ModelFile LoadXml(const UTF8String& path, const RW::ParamsLoad& params);
    static ModelFile LoadXml(const UTF8String& path);
    static ModelFile LoadXmlStream(const UTF8String& text, const RW::ParamsLoad& params);
    static ModelFile LoadXmlStream(const UTF8String& text);

    /// Both need a path for each name. With fewer, the SDK is not called, and the result has no handle and status -1.
    static ModelFile LoadFromPRCFiles(const UTF8String& root, const UTF8StringArray& names,
                                      const UTF8StringArray& paths, const RW::ParamsLoad& params);
    static ModelFile LoadFromMultiplePrcFile(const UTF8String& root, const UTF8StringArray& names,
                                             const UTF8StringArray& paths, const RW::ParamsLoad& params);

    /// The SDK writes the handle of a new read helper into `helper`, where it is not registered.
    static ModelFile LoadFromPRCFile(const UTF8String& path, RW::ParamsPrcReadHelper& helper);
    static ModelFile LoadPrc(const char* buffer, unsigned int length, RW::ParamsPrcReadHelper& helper);
    static ModelFile LoadFromPRCStream(const char* buffer, unsigned int length, RW::ParamsPrcReadHelper& helper);
    /// @}

    /// @name Exports to files
    /// @{
    YkrStatus ExportToHTMLFile(const RW::ParamsExportHtml& params, const UTF8String& path) const;
    YkrStatus ExportToStepFile(const RW::ParamsExportStep& params, const UTF8String& path) const;
    YkrStatus ExportToParasolidFile(const RW::ParamsExportParasolid& params, const UTF8String& path) const;
    YkrStatus ExportToIgesFile(const RW::ParamsExportIges& params, const UTF8String& path) const;
    YkrStatus ExportToStlFile(const RW::ParamsExportStl& params, const UTF8String& path) const;
    YkrStatus ExportToU3DFile(const RW::ParamsExportU3D& params, const UTF8String& path) const;
    YkrStatus ExportToJTFile(const RW::ParamsExportJT& params, const UTF8String& path) const;
    YkrStatus ExportToAcisFile(const RW::ParamsExportAcis& params, const UTF8String& path) const;
    YkrStatus ExportTo3mfFile(const RW::ParamsExport3mf& params, const UTF8String& path) const;
    YkrStatus ExportToObjFile(const RW::ParamsExportObj& params, const UTF8String& path) const;
    YkrStatus ExportToFbxFile(const RW::ParamsExportFbx& params, const UTF8String& path) const;
    YkrStatus ExportToVTZFile(const RW::ParamsExportVtz& params, const UTF8String& path) const;
    YkrStatus ExportToVrmlFile(const UTF8String& path) const;
    YkrStatus ExportToParasolidFileWithMapper(const Misc::PKMapper& mapper, const RW::ParamsExportParasolid& params,
                                              const UTF8String& path) const;

    YkrStatus ExportToPrcFile(const RW::ParamsExportPrc& params, const UTF8String& path) const;
    /// `helper` is replaced whatever the status.
    YkrStatus ExportToPrcFile(const RW::ParamsExportPrc& params, const UTF8String& path,
                              RW::ParamsPrcWriteHelper& helper) const;

    YkrStatus ExportToXMLFile(const RW::ParamsExportXML& params, const UTF8String& path) const;
    /// Also lists the exported entities, each with its identifier in the file. On failure both arrays are empty.
    YkrStatus ExportToXMLFile(const RW::ParamsExportXML& params, const UTF8String& path, UnsignedLongArray& ids,
                              EntityArray& entities) const;
    /// @}

    /// @name Exports to memory
    /// @{

    /// `stream` receives binary data, zeros included. The SDK is given the handle of `helper`, and may replace it. Both
    /// outputs are replaced whatever the status.
    YkrStatus ExportToPrcStream(const RW::ParamsExportPrc& params, UTF8String& stream,
                                RW::ParamsPrcWriteHelper& helper) const;

    /// Both release the chain that `buffer` held before, unless they fail without giving a new one.
    YkrStatus ExportToParasolidBuffer(const RW::ParamsExportParasolid& params, ChainedBuffer& buffer) const;
    YkrStatus ExportToAcisBuffer(const RW::ParamsExportAcis& params, ChainedBuffer& buffer) const;
    /// @}

    YkrStatus ComputePhysicalProperties(PhysicalProperties& properties) const;
    /// A failure keeps what the SDK wrote into `output`; one that writes nothing leaves it as it was.
    YkrStatus CompareFacesInBrepModels(const ModelFile& other, double tolerance, CompareOutput& output);
    YkrStatus CreateProjectPointCloudManager(ProjectPointCloudManager& manager);

    /// The SDK may replace the model by a new one; this wrapper then takes that handle and fetches it.
    YkrStatus Sew(double tolerance, const SewOptions& options);

    /// @name Adaptations of every B-rep in place, after which no wrapper is fetched again
    /// @{
    YkrStatus AdaptAndReplaceAllBrep(const CopyAndAdaptBrepModel& settings);
    /// `errors` is replaced whatever the status.
    YkrStatus AdaptAndReplaceAllBrepAdvanced(const CopyAndAdaptBrepModel& settings,
                                             CopyAndAdaptBrepModelErrorArray& errors);
    /// @}

    /// @name Sections and hidden-line removal
    /// The resulting arrays are replaced whatever the status.
    /// @{
    YkrStatus ComputePlanarSection(const PlanarSection& section, Ri::SetArray& sets) const;
    /// Gives two arrays of the same size.
    YkrStatus CutWithMultiPlanarSectionOnModelFile(const Mkp::View& view, const MultiPlanarSection& section,
                                                   Ri::RepresentationItemArray& first,
                                                   Ri::RepresentationItemArray& second);
    YkrStatus ComputeOrthoHLR(const Mkp::View& view, const HLR::ViewPlane& plane,
                              HLR::RepresentationItemArray& result) const;
    YkrStatus ComputeOrthoHLR(const Mkp::View& view, const HLR::ViewPlane& plane, const HLR::Options& options,
                              HLR::RepresentationItemArray& result) const;
    /// @}
};

} // namespace Ykr::Asm
