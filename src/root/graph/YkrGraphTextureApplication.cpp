#include <Ykr/Graph/TextureApplication.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(TextureApplication)

unsigned int TextureApplication::GetMaterialIndex() const { return d->MaterialIndex; }
void TextureApplication::SetMaterialIndex(unsigned int index) { d->MaterialIndex = index; }

unsigned int TextureApplication::GetTextureDefinitionIndex() const { return d->TextureDefinitionIndex; }
void TextureApplication::SetTextureDefinitionIndex(unsigned int index) { d->TextureDefinitionIndex = index; }

int TextureApplication::GetUVCoordinatesIndex() const { return d->UVCoordinatesIndex; }
void TextureApplication::SetUVCoordinatesIndex(int index) { d->UVCoordinatesIndex = index; }

unsigned int TextureApplication::GetNextTextureApplicationIndex() const { return d->NextTextureApplicationIndex; }
void TextureApplication::SetNextTextureApplicationIndex(unsigned int index) { d->NextTextureApplicationIndex = index; }

} // namespace Ykr::Graph
