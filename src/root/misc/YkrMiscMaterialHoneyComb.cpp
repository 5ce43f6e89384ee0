#include <Ykr/Misc/MaterialHoneyComb.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialHoneyComb)

double MaterialHoneyComb::GetYoungModulus() const { return d->YoungModulus; }
void MaterialHoneyComb::SetYoungModulus(double modulus) { d->YoungModulus = modulus; }

double MaterialHoneyComb::GetShearModulus_XZ() const { return d->ShearModulus_XZ; }
void MaterialHoneyComb::SetShearModulus_XZ(double modulus) { d->ShearModulus_XZ = modulus; }

double MaterialHoneyComb::GetShearModulus_YZ() const { return d->ShearModulus_YZ; }
void MaterialHoneyComb::SetShearModulus_YZ(double modulus) { d->ShearModulus_YZ = modulus; }

double MaterialHoneyComb::GetShearStressLimit_XZ() const { return d->ShearStressLimit_XZ; }
void MaterialHoneyComb::SetShearStressLimit_XZ(double limit) { d->ShearStressLimit_XZ = limit; }

double MaterialHoneyComb::GetShearStressLimit_YZ() const { return d->ShearStressLimit_YZ; }
void MaterialHoneyComb::SetShearStressLimit_YZ(double limit) { d->ShearStressLimit_YZ = limit; }

double MaterialHoneyComb::GetThermalExpansion() const { return d->ThermalExpansion; }
void MaterialHoneyComb::SetThermalExpansion(double expansion) { d->ThermalExpansion = expansion; }

} // namespace Ykr::Misc
