#include <Ykr/Misc/MaterialFiber.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialFiber)

double MaterialFiber::GetYoungModulus_X() const { return d->YoungModulus_X; }
void MaterialFiber::SetYoungModulus_X(double modulus) { d->YoungModulus_X = modulus; }

double MaterialFiber::GetYoungModulus_Y() const { return d->YoungModulus_Y; }
void MaterialFiber::SetYoungModulus_Y(double modulus) { d->YoungModulus_Y = modulus; }

double MaterialFiber::GetPoissonRatio_XY() const { return d->PoissonRatio_XY; }
void MaterialFiber::SetPoissonRatio_XY(double ratio) { d->PoissonRatio_XY = ratio; }

double MaterialFiber::GetShearModulus_XY() const { return d->ShearModulus_XY; }
void MaterialFiber::SetShearModulus_XY(double modulus) { d->ShearModulus_XY = modulus; }

double MaterialFiber::GetShearModulus_YZ() const { return d->ShearModulus_YZ; }
void MaterialFiber::SetShearModulus_YZ(double modulus) { d->ShearModulus_YZ = modulus; }

double MaterialFiber::GetThermalExpansion_X() const { return d->ThermalExpansion_X; }
void MaterialFiber::SetThermalExpansion_X(double expansion) { d->ThermalExpansion_X = expansion; }

double MaterialFiber::GetThermalExpansion_Y() const { return d->ThermalExpansion_Y; }
void MaterialFiber::SetThermalExpansion_Y(double expansion) { d->ThermalExpansion_Y = expansion; }

double MaterialFiber::GetTensileStressLimit_X() const { return d->TensileStressLimit_X; }
void MaterialFiber::SetTensileStressLimit_X(double limit) { d->TensileStressLimit_X = limit; }

double MaterialFiber::GetCompressiveStressLimit_X() const { return d->CompressiveStressLimit_X; }
void MaterialFiber::SetCompressiveStressLimit_X(double limit) { d->CompressiveStressLimit_X = limit; }

double MaterialFiber::GetTensileStressLimit_Y() const { return d->TensileStressLimit_Y; }
void MaterialFiber::SetTensileStressLimit_Y(double limit) { d->TensileStressLimit_Y = limit; }

double MaterialFiber::GetCompressiveStressLimit_Y() const { return d->CompressiveStressLimit_Y; }
void MaterialFiber::SetCompressiveStressLimit_Y(double limit) { d->CompressiveStressLimit_Y = limit; }

double MaterialFiber::GetShearStressLimit_XY() const { return d->ShearStressLimit_XY; }
void MaterialFiber::SetShearStressLimit_XY(double limit) { d->ShearStressLimit_XY = limit; }

double MaterialFiber::GetShearStressLimit_YZ() const { return d->ShearStressLimit_YZ; }
void MaterialFiber::SetShearStressLimit_YZ(double limit) { d->ShearStressLimit_YZ = limit; }

} // namespace Ykr::Misc
