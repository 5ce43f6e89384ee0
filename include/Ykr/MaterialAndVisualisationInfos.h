#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/Material.h>
#include <Ykr/Misc/CartesianTransformation.h>

namespace Ykr {

/// The material and visualisation settings that a product occurrence gives to one entity of the assembly tree, which is
/// named by its path.
class YKR_API MaterialAndVisualisationInfos final {
    YKR_VALUE(MaterialAndVisualisationInfos)

public:
    const UTF8StringArray& GetPathInAssemblyTree() const;
    UTF8StringArray& GetPathInAssemblyTree();

    /// The getter throws an Error with YkrStatusAbsent if there is no material; the setter adds one.
    bool HasMaterial() const;
    const Graph::Material& GetMaterial() const;
    Graph::Material& GetMaterial();
    void SetMaterial(const Graph::Material& material);

    /// The getter throws an Error with YkrStatusAbsent if there is no transform; the setter adds one.
    bool HasTransform() const;
    const Misc::CartesianTransformation& GetTransform() const;
    void SetTransform(const Misc::CartesianTransformation& transform);

    signed char GetIsSuppressed() const;
    void SetIsSuppressed(signed char suppressed);

    unsigned short GetLayer() const;
    void SetLayer(unsigned short layer);

    unsigned short GetBehaviour() const;
    void SetBehaviour(unsigned short behaviour);

    char GetType() const;
    void SetType(char type);
};

} // namespace Ykr
