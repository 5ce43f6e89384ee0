#include <Ykr/Graph/Material.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(Material)

unsigned int Material::GetAmbient() const { return d->Ambient; }
void Material::SetAmbient(unsigned int colorIndex) { d->Ambient = colorIndex; }

unsigned int Material::GetDiffuse() const { return d->Diffuse; }
void Material::SetDiffuse(unsigned int colorIndex) { d->Diffuse = colorIndex; }

unsigned int Material::GetEmissive() const { return d->Emissive; }
void Material::SetEmissive(unsigned int colorIndex) { d->Emissive = colorIndex; }

unsigned int Material::GetSpecular() const { return d->Specular; }
void Material::SetSpecular(unsigned int colorIndex) { d->Specular = colorIndex; }

double Material::GetAmbientAlpha() const { return d->AmbientAlpha; }
void Material::SetAmbientAlpha(double alpha) { d->AmbientAlpha = alpha; }

double Material::GetDiffuseAlpha() const { return d->DiffuseAlpha; }
void Material::SetDiffuseAlpha(double alpha) { d->DiffuseAlpha = alpha; }

double Material::GetEmissiveAlpha() const { return d->EmissiveAlpha; }
void Material::SetEmissiveAlpha(double alpha) { d->EmissiveAlpha = alpha; }

double Material::GetSpecularAlpha() const { return d->SpecularAlpha; }
void Material::SetSpecularAlpha(double alpha) { d->SpecularAlpha = alpha; }

double Material::GetShininess() const { return d->Shininess; }
void Material::SetShininess(double shininess) { d->Shininess = shininess; }

} // namespace Ykr::Graph
