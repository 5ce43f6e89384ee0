#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A row of the global table that applies texture definitions to materials. Applications chain by their next index.
class YKR_API TextureApplication final {
    YKR_VALUE(TextureApplication)

public:
    unsigned int GetMaterialIndex() const;
    void SetMaterialIndex(unsigned int index);

    unsigned int GetTextureDefinitionIndex() const;
    void SetTextureDefinitionIndex(unsigned int index);

    int GetUVCoordinatesIndex() const;
    void SetUVCoordinatesIndex(int index);

    unsigned int GetNextTextureApplicationIndex() const;
    void SetNextTextureApplicationIndex(unsigned int index);
};

} // namespace Ykr::Graph
