#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/FRM/Feature.h>
#include <Ykr/FRM/Parameter.h>
#include <Ykr/Ri/RepresentationItem.h>
#include <Ykr/Sdk/FRM.h>

namespace Ykr::FRM {

/// The root of the features of a part or a product occurrence, which hang below its parameters. Commit() does nothing,
/// so what the setters change stays in the wrapper until the next Fetch().
class YKR_API FeatureTree final : public AbstractEntity {
    YKR_ENTITY(FeatureTree)

public:
    const ParameterArray& GetParameters() const;
    ParameterArray& GetParameters();
    void SetParameters(const ParameterArray& parameters);

    const Ri::RepresentationItemArray& GetIntermediateGeometries() const;
    Ri::RepresentationItemArray& GetIntermediateGeometries();
    void SetIntermediateGeometries(const Ri::RepresentationItemArray& geometries);

    const Ri::RepresentationItemArray& GetInternalGeometries() const;
    Ri::RepresentationItemArray& GetInternalGeometries();
    void SetInternalGeometries(const Ri::RepresentationItemArray& geometries);

    /// Empty if the SDK fails. The list goes back to the SDK when the array is destroyed.
    FeatureArray GetSpecificNodes(EYkrFRMEnumValue_CadType cadType) const;
};

} // namespace Ykr::FRM
