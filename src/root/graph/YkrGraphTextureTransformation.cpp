#include <Ykr/Graph/TextureTransformation.h>

#include "root/GraphBindings.h"

#include <cstring>

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(TextureTransformation)

signed char TextureTransformation::GetTextureFlipS() const { return d->TextureFlipS; }
void TextureTransformation::SetTextureFlipS(signed char flip) { d->TextureFlipS = ToFlag(flip); }

signed char TextureTransformation::GetTextureFlipT() const { return d->TextureFlipT; }
void TextureTransformation::SetTextureFlipT(signed char flip) { d->TextureFlipT = ToFlag(flip); }

const double* TextureTransformation::GetMatrix() const { return d->Matrix; }
double* TextureTransformation::GetMatrix() { return d->Matrix; }
void TextureTransformation::SetMatrix(const double* matrix) { std::memmove(d->Matrix, matrix, sizeof d->Matrix); }

signed char TextureTransformation::GetIs2D() const { return d->Is2D; }
void TextureTransformation::SetIs2D(signed char is2D) { d->Is2D = ToFlag(is2D); }

} // namespace Ykr::Graph
