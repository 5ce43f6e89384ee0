#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/MaterialAnisotropic.h>
#include <Ykr/Misc/MaterialFiber.h>
#include <Ykr/Misc/MaterialHoneyComb.h>
#include <Ykr/Misc/MaterialIsotropic.h>
#include <Ykr/Misc/MaterialOrthotropic2D.h>
#include <Ykr/Misc/MaterialOrthotropic3D.h>
#include <Ykr/Sdk/Material.h>

namespace Ykr::Misc {

/// The physical material of an entity, as Entity::GetMaterialProperties() gives it. The six laws are views of the same
/// bytes, and the physic type says which one is meant. Setting a law does not set the physic type.
class YKR_API MaterialProperties final {
    YKR_VALUE(MaterialProperties)

public:
    double GetDensity() const;
    void SetDensity(double density);

    UTF8String GetMaterialName() const;
    void SetMaterialName(const UTF8String& name);

    YkrMaterialPhysicType GetPhysicType() const;
    void SetPhysicType(YkrMaterialPhysicType type);

    const MaterialIsotropic& GetIsotropic() const;
    MaterialIsotropic& GetIsotropic();
    void SetIsotropic(const MaterialIsotropic& law);

    const MaterialOrthotropic2D& GetOrthotropic2D() const;
    MaterialOrthotropic2D& GetOrthotropic2D();
    void SetOrthotropic2D(const MaterialOrthotropic2D& law);

    const MaterialOrthotropic3D& GetOrthotropic3D() const;
    MaterialOrthotropic3D& GetOrthotropic3D();
    void SetOrthotropic3D(const MaterialOrthotropic3D& law);

    const MaterialAnisotropic& GetAnisotropic() const;
    MaterialAnisotropic& GetAnisotropic();
    void SetAnisotropic(const MaterialAnisotropic& law);

    const MaterialFiber& GetFiber() const;
    MaterialFiber& GetFiber();
    void SetFiber(const MaterialFiber& law);

    const MaterialHoneyComb& GetHoneyComb() const;
    MaterialHoneyComb& GetHoneyComb();
    void SetHoneyComb(const MaterialHoneyComb& law);
};

} // namespace Ykr::Misc
