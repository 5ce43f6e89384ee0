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
};

} // namespace Ykr::Asm
