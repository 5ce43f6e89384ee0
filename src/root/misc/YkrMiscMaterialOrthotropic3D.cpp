#include <Ykr/Misc/MaterialOrthotropic3D.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialOrthotropic3D)

double MaterialOrthotropic3D::GetYoungModulus_X() const { return d->YoungModulus_X; }
void MaterialOrthotropic3D::SetYoungModulus_X(double modulus) { d->YoungModulus_X = modulus; }

double MaterialOrthotropic3D::GetYoungModulus_Y() const { return d->YoungModulus_Y; }
void MaterialOrthotropic3D::SetYoungModulus_Y(double modulus) { d->YoungModulus_Y = modulus; }

double MaterialOrthotropic3D::GetYoungModulus_Z() const { return d->YoungModulus_Z; }
void MaterialOrthotropic3D::SetYoungModulus_Z(double modulus) { d->YoungModulus_Z = modulus; }

double MaterialOrthotropic3D::GetPoissonRatio_XY() const { return d->PoissonRatio_XY; }
void MaterialOrthotropic3D::SetPoissonRatio_XY(double ratio) { d->PoissonRatio_XY = ratio; }

double MaterialOrthotropic3D::GetPoissonRatio_XZ() const { return d->PoissonRatio_XZ; }
void MaterialOrthotropic3D::SetPoissonRatio_XZ(double ratio) { d->PoissonRatio_XZ = ratio; }

double MaterialOrthotropic3D::GetPoissonRatio_YZ() const { return d->PoissonRatio_YZ; }
void MaterialOrthotropic3D::SetPoissonRatio_YZ(double ratio) { d->PoissonRatio_YZ = ratio; }

double MaterialOrthotropic3D::GetShearModulus_XY() const { return d->ShearModulus_XY; }
void MaterialOrthotropic3D::SetShearModulus_XY(double modulus) { d->ShearModulus_XY = modulus; }

double MaterialOrthotropic3D::GetShearModulus_XZ() const { return d->ShearModulus_XZ; }
void MaterialOrthotropic3D::SetShearModulus_XZ(double modulus) { d->ShearModulus_XZ = modulus; }

double MaterialOrthotropic3D::GetShearModulus_YZ() const { return d->ShearModulus_YZ; }
void MaterialOrthotropic3D::SetShearModulus_YZ(double modulus) { d->ShearModulus_YZ = modulus; }

double MaterialOrthotropic3D::GetThermalExpansion_X() const { return d->ThermalExpansion_X; }
void MaterialOrthotropic3D::SetThermalExpansion_X(double expansion) { d->ThermalExpansion_X = expansion; }

double MaterialOrthotropic3D::GetThermalExpansion_Y() const { return d->ThermalExpansion_Y; }
void MaterialOrthotropic3D::SetThermalExpansion_Y(double expansion) { d->ThermalExpansion_Y = expansion; }

double MaterialOrthotropic3D::GetThermalExpansion_Z() const { return d->ThermalExpansion_Z; }
void MaterialOrthotropic3D::SetThermalExpansion_Z(double expansion) { d->ThermalExpansion_Z = expansion; }

double MaterialOrthotropic3D::GetTensileStressLimit_X() const { return d->TensileStressLimit_X; }
void MaterialOrthotropic3D::SetTensileStressLimit_X(double limit) { d->TensileStressLimit_X = limit; }

double MaterialOrthotropic3D::GetCompressiveStressLimit_X() const { return d->CompressiveStressLimit_X; }
void MaterialOrthotropic3D::SetCompressiveStressLimit_X(double limit) { d->CompressiveStressLimit_X = limit; }

double MaterialOrthotropic3D::GetTensileStressLimit_Y() const { return d->TensileStressLimit_Y; }
void MaterialOrthotropic3D::SetTensileStressLimit_Y(double limit) { d->TensileStressLimit_Y = limit; }

double MaterialOrthotropic3D::GetCompressiveStressLimit_Y() const { return d->CompressiveStressLimit_Y; }
void MaterialOrthotropic3D::SetCompressiveStressLimit_Y(double limit) { d->CompressiveStressLimit_Y = limit; }

double MaterialOrthotropic3D::GetShearStressLimit_XY() const { return d->ShearStressLimit_XY; }
void MaterialOrthotropic3D::SetShearStressLimit_XY(double limit) { d->ShearStressLimit_XY = limit; }

double MaterialOrthotropic3D::GetShearStressLimit_XZ() const { return d->ShearStressLimit_XZ; }
void MaterialOrthotropic3D::SetShearStressLimit_XZ(double limit) { d->ShearStressLimit_XZ = limit; }

double MaterialOrthotropic3D::GetShearStressLimit_YZ() const { return d->ShearStressLimit_YZ; }
void MaterialOrthotropic3D::SetShearStressLimit_YZ(double limit) { d->ShearStressLimit_YZ = limit; }

} // namespace Ykr::Misc
