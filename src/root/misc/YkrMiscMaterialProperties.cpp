#include <Ykr/Misc/MaterialProperties.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(MaterialProperties)

double MaterialProperties::GetDensity() const { return d->Density; }
void MaterialProperties::SetDensity(double density) { d->Density = density; }

UTF8String MaterialProperties::GetMaterialName() const { return d->MaterialName; }
void MaterialProperties::SetMaterialName(const UTF8String& name) { StoreText(d, d->MaterialName, name); }

YkrMaterialPhysicType MaterialProperties::GetPhysicType() const { return d->PhysicType; }
void MaterialProperties::SetPhysicType(YkrMaterialPhysicType type) { d->PhysicType = type; }

const MaterialIsotropic& MaterialProperties::GetIsotropic() const {
    return CachedRecord<MaterialIsotropic>(d, d->Law.Isotropic);
}
MaterialIsotropic& MaterialProperties::GetIsotropic() { return CachedRecord<MaterialIsotropic>(d, d->Law.Isotropic); }
void MaterialProperties::SetIsotropic(const MaterialIsotropic& law) { StoreRecord(d, d->Law.Isotropic, law); }

const MaterialOrthotropic2D& MaterialProperties::GetOrthotropic2D() const {
    return CachedRecord<MaterialOrthotropic2D>(d, d->Law.Orthotropic2D);
}
MaterialOrthotropic2D& MaterialProperties::GetOrthotropic2D() {
    return CachedRecord<MaterialOrthotropic2D>(d, d->Law.Orthotropic2D);
}
void MaterialProperties::SetOrthotropic2D(const MaterialOrthotropic2D& law) {
    StoreRecord(d, d->Law.Orthotropic2D, law);
}

const MaterialOrthotropic3D& MaterialProperties::GetOrthotropic3D() const {
    return CachedRecord<MaterialOrthotropic3D>(d, d->Law.Orthotropic3D);
}
MaterialOrthotropic3D& MaterialProperties::GetOrthotropic3D() {
    return CachedRecord<MaterialOrthotropic3D>(d, d->Law.Orthotropic3D);
}
void MaterialProperties::SetOrthotropic3D(const MaterialOrthotropic3D& law) {
    StoreRecord(d, d->Law.Orthotropic3D, law);
}

const MaterialAnisotropic& MaterialProperties::GetAnisotropic() const {
    return CachedRecord<MaterialAnisotropic>(d, d->Law.Anisotropic);
}
MaterialAnisotropic& MaterialProperties::GetAnisotropic() {
    return CachedRecord<MaterialAnisotropic>(d, d->Law.Anisotropic);
}
void MaterialProperties::SetAnisotropic(const MaterialAnisotropic& law) { StoreRecord(d, d->Law.Anisotropic, law); }

const MaterialFiber& MaterialProperties::GetFiber() const { return CachedRecord<MaterialFiber>(d, d->Law.Fiber); }
MaterialFiber& MaterialProperties::GetFiber() { return CachedRecord<MaterialFiber>(d, d->Law.Fiber); }
void MaterialProperties::SetFiber(const MaterialFiber& law) { StoreRecord(d, d->Law.Fiber, law); }

const MaterialHoneyComb& MaterialProperties::GetHoneyComb() const {
    return CachedRecord<MaterialHoneyComb>(d, d->Law.HoneyComb);
}
MaterialHoneyComb& MaterialProperties::GetHoneyComb() { return CachedRecord<MaterialHoneyComb>(d, d->Law.HoneyComb); }
void MaterialProperties::SetHoneyComb(const MaterialHoneyComb& law) { StoreRecord(d, d->Law.HoneyComb, law); }

} // namespace Ykr::Misc
