#include <Ykr/Misc/MaterialAnisotropic.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialAnisotropic)

double MaterialAnisotropic::GetShearModulus_XX() const { return d->ShearModulus_XX; }
void MaterialAnisotropic::SetShearModulus_XX(double modulus) { d->ShearModulus_XX = modulus; }

double MaterialAnisotropic::GetShearModulus_XY() const { return d->ShearModulus_XY; }
void MaterialAnisotropic::SetShearModulus_XY(double modulus) { d->ShearModulus_XY = modulus; }

double MaterialAnisotropic::GetShearModulus_XZ() const { return d->ShearModulus_XZ; }
void MaterialAnisotropic::SetShearModulus_XZ(double modulus) { d->ShearModulus_XZ = modulus; }

double MaterialAnisotropic::GetShearModulus_YY() const { return d->ShearModulus_YY; }
void MaterialAnisotropic::SetShearModulus_YY(double modulus) { d->ShearModulus_YY = modulus; }

double MaterialAnisotropic::GetShearModulus_YZ() const { return d->ShearModulus_YZ; }
void MaterialAnisotropic::SetShearModulus_YZ(double modulus) { d->ShearModulus_YZ = modulus; }

double MaterialAnisotropic::GetShearModulus_ZZ() const { return d->ShearModulus_ZZ; }
void MaterialAnisotropic::SetShearModulus_ZZ(double modulus) { d->ShearModulus_ZZ = modulus; }

double MaterialAnisotropic::GetThermalExpansion_X() const { return d->ThermalExpansion_X; }
void MaterialAnisotropic::SetThermalExpansion_X(double expansion) { d->ThermalExpansion_X = expansion; }

double MaterialAnisotropic::GetThermalExpansion_Y() const { return d->ThermalExpansion_Y; }
void MaterialAnisotropic::SetThermalExpansion_Y(double expansion) { d->ThermalExpansion_Y = expansion; }

double MaterialAnisotropic::GetThermalExpansion_Z() const { return d->ThermalExpansion_Z; }
void MaterialAnisotropic::SetThermalExpansion_Z(double expansion) { d->ThermalExpansion_Z = expansion; }

double MaterialAnisotropic::GetTensileStressLimit() const { return d->TensileStressLimit; }
void MaterialAnisotropic::SetTensileStressLimit(double limit) { d->TensileStressLimit = limit; }

double MaterialAnisotropic::GetCompressiveStressLimit() const { return d->CompressiveStressLimit; }
void MaterialAnisotropic::SetCompressiveStressLimit(double limit) { d->CompressiveStressLimit = limit; }

double MaterialAnisotropic::GetShearStressLimit() const { return d->ShearStressLimit; }
void MaterialAnisotropic::SetShearStressLimit(double limit) { d->ShearStressLimit = limit; }

} // namespace Ykr::Misc
