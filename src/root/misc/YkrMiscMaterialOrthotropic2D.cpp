#include <Ykr/Misc/MaterialOrthotropic2D.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialOrthotropic2D)

double MaterialOrthotropic2D::GetYoungModulus_X() const { return d->YoungModulus_X; }
void MaterialOrthotropic2D::SetYoungModulus_X(double modulus) { d->YoungModulus_X = modulus; }

double MaterialOrthotropic2D::GetYoungModulus_Y() const { return d->YoungModulus_Y; }
void MaterialOrthotropic2D::SetYoungModulus_Y(double modulus) { d->YoungModulus_Y = modulus; }

double MaterialOrthotropic2D::GetPoissonRatio_XY() const { return d->PoissonRatio_XY; }
void MaterialOrthotropic2D::SetPoissonRatio_XY(double ratio) { d->PoissonRatio_XY = ratio; }

double MaterialOrthotropic2D::GetShearModulus_XY() const { return d->ShearModulus_XY; }
void MaterialOrthotropic2D::SetShearModulus_XY(double modulus) { d->ShearModulus_XY = modulus; }

double MaterialOrthotropic2D::GetShearModulus_XZ() const { return d->ShearModulus_XZ; }
void MaterialOrthotropic2D::SetShearModulus_XZ(double modulus) { d->ShearModulus_XZ = modulus; }

double MaterialOrthotropic2D::GetShearModulus_YZ() const { return d->ShearModulus_YZ; }
void MaterialOrthotropic2D::SetShearModulus_YZ(double modulus) { d->ShearModulus_YZ = modulus; }

double MaterialOrthotropic2D::GetTensileStressLimit_X() const { return d->TensileStressLimit_X; }
void MaterialOrthotropic2D::SetTensileStressLimit_X(double limit) { d->TensileStressLimit_X = limit; }

double MaterialOrthotropic2D::GetCompressiveStressLimit_X() const { return d->CompressiveStressLimit_X; }
void MaterialOrthotropic2D::SetCompressiveStressLimit_X(double limit) { d->CompressiveStressLimit_X = limit; }

double MaterialOrthotropic2D::GetTensileStressLimit_Y() const { return d->TensileStressLimit_Y; }
void MaterialOrthotropic2D::SetTensileStressLimit_Y(double limit) { d->TensileStressLimit_Y = limit; }

double MaterialOrthotropic2D::GetCompressiveStressLimit_Y() const { return d->CompressiveStressLimit_Y; }
void MaterialOrthotropic2D::SetCompressiveStressLimit_Y(double limit) { d->CompressiveStressLimit_Y = limit; }

double MaterialOrthotropic2D::GetThermalExpansion_X() const { return d->ThermalExpansion_X; }
void MaterialOrthotropic2D::SetThermalExpansion_X(double expansion) { d->ThermalExpansion_X = expansion; }

double MaterialOrthotropic2D::GetThermalExpansion_Y() const { return d->ThermalExpansion_Y; }
void MaterialOrthotropic2D::SetThermalExpansion_Y(double expansion) { d->ThermalExpansion_Y = expansion; }

double MaterialOrthotropic2D::GetTensileStrainLimit_X() const { return d->TensileStrainLimit_X; }
void MaterialOrthotropic2D::SetTensileStrainLimit_X(double limit) { d->TensileStrainLimit_X = limit; }

double MaterialOrthotropic2D::GetCompressiveStrainLimit_X() const { return d->CompressiveStrainLimit_X; }
void MaterialOrthotropic2D::SetCompressiveStrainLimit_X(double limit) { d->CompressiveStrainLimit_X = limit; }

double MaterialOrthotropic2D::GetTensileStrainLimit_Y() const { return d->TensileStrainLimit_Y; }
void MaterialOrthotropic2D::SetTensileStrainLimit_Y(double limit) { d->TensileStrainLimit_Y = limit; }

double MaterialOrthotropic2D::GetCompressiveStrainLimit_Y() const { return d->CompressiveStrainLimit_Y; }
void MaterialOrthotropic2D::SetCompressiveStrainLimit_Y(double limit) { d->CompressiveStrainLimit_Y = limit; }

double MaterialOrthotropic2D::GetShearStressLimit_XY() const { return d->ShearStressLimit_XY; }
void MaterialOrthotropic2D::SetShearStressLimit_XY(double limit) { d->ShearStressLimit_XY = limit; }

} // namespace Ykr::Misc
