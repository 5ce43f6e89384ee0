#include <Ykr/Misc/MaterialIsotropic.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialIsotropic)

double MaterialIsotropic::GetYoungModulus() const { return d->YoungModulus; }
void MaterialIsotropic::SetYoungModulus(double modulus) { d->YoungModulus = modulus; }

double MaterialIsotropic::GetPoissonRatio() const { return d->PoissonRatio; }
void MaterialIsotropic::SetPoissonRatio(double ratio) { d->PoissonRatio = ratio; }

double MaterialIsotropic::GetShearModulus() const { return d->ShearModulus; }
void MaterialIsotropic::SetShearModulus(double modulus) { d->ShearModulus = modulus; }

double MaterialIsotropic::GetThermalExpansion() const { return d->ThermalExpansion; }
void MaterialIsotropic::SetThermalExpansion(double expansion) { d->ThermalExpansion = expansion; }

} // namespace Ykr::Misc
