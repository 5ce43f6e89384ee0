#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(PhysicalMaterial, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<MaterialAndVisualisationInfos, YkrMaterialAndVisualisationInfos>(),
                             ValueClass<Misc::MaterialAnisotropic, YkrMiscMaterialAnisotropicData>(),
                             ValueClass<Misc::MaterialFiber, YkrMiscMaterialFiberData>(),
                             ValueClass<Misc::MaterialHoneyComb, YkrMiscMaterialHoneyCombData>(),
                             ValueClass<Misc::MaterialIsotropic, YkrMiscMaterialIsotropicData>(),
                             ValueClass<Misc::MaterialOrthotropic2D, YkrMiscMaterialOrthotropic2DData>(),
                             ValueClass<Misc::MaterialOrthotropic3D, YkrMiscMaterialOrthotropic3DData>(),
                             WithNestedSizes(ValueClass<Misc::MaterialProperties, YkrMiscMaterialPropertiesData>(),
                                             {{32, 160}}),
                             ValueClass<Misc::PhysicMaterial, YkrMiscPhysicMaterialData>(),
                             ValueClass<ViewMaterialAndVisualisationInfos, YkrViewMaterialAndVisualisationInfos>(),
                         }),
                         ClassName);

class PhysicalMaterialTest : public SdkTest {
protected:
    static Entity EntityMadeOf(std::string name, double modulus) {
        YkrMiscMaterialPropertiesData data;
        data.MaterialName = name.data();
        data.Law.Isotropic = {};
        data.Law.Isotropic.YoungModulus = modulus;
        return Entity(Seed(data));
    }
};

TEST_F(PhysicalMaterialTest, ALawOverwritesOnlyItsOwnBytesAndNotThePhysicType) {
    Misc::MaterialProperties properties;
    const auto& data = Peek<YkrMiscMaterialPropertiesData>(properties);
    EXPECT_EQ(data.Law.Orthotropic3D.StructSize, 160);
    properties.SetPhysicType(YkrMaterialPhysicType{3});
    properties.GetOrthotropic3D().SetPoissonRatio_XY(7); // The last number that an isotropic law covers.
    properties.GetOrthotropic3D().SetPoissonRatio_XZ(8);

    Misc::MaterialIsotropic law;
    law.SetYoungModulus(2.5);
    properties.SetIsotropic(law);

    EXPECT_EQ(data.Law.Isotropic.StructSize, 40);
    EXPECT_EQ(properties.GetFiber().GetYoungModulus_X(), 2.5);
    EXPECT_EQ(properties.GetOrthotropic3D().GetPoissonRatio_XY(), 0);
    EXPECT_EQ(properties.GetOrthotropic3D().GetPoissonRatio_XZ(), 8);
    EXPECT_EQ(properties.GetPhysicType(), 3);
}

TEST_F(PhysicalMaterialTest, OneValueServesSeveralQueriesAndSurvivesAFailure) {
    Misc::MaterialProperties properties;
    const Misc::MaterialIsotropic& law = properties.GetIsotropic();
    ASSERT_EQ(EntityMadeOf("steel", 210).GetMaterialProperties(properties), YkrStatusSuccess);
    ASSERT_EQ(EntityMadeOf("aluminium", 70).GetMaterialProperties(properties), YkrStatusSuccess);

    const auto failing = StubStatus<YkrMiscGetMaterialProperties>(kSdkFailure);
    EXPECT_EQ(Entity().GetMaterialProperties(properties), kSdkFailure);
    EXPECT_STREQ(properties.GetMaterialName().c_str(), "aluminium");
    EXPECT_EQ(law.GetYoungModulus(), 70);
}

TEST_F(PhysicalMaterialTest, TheMaterialAndTransformOfASettingComeAndGo) {
    MaterialAndVisualisationInfos setting;
    EXPECT_EQ(ThrownStatus([&] { setting.GetMaterial(); }), YkrStatusAbsent);
    EXPECT_EQ(ThrownStatus([&] { setting.GetTransform(); }), YkrStatusAbsent);

    setting.SetMaterial(Graph::Material());
    EXPECT_TRUE(setting.HasMaterial());
    EXPECT_FALSE(setting.HasTransform());

    MaterialAndVisualisationInfos placed;
    placed.SetTransform(Misc::CartesianTransformation());
    setting = placed;
    EXPECT_FALSE(setting.HasMaterial());
    EXPECT_TRUE(setting.HasTransform());
}

TEST_F(PhysicalMaterialTest, AViewOwnsTheSettingsThatItIsGiven) {
    ViewMaterialAndVisualisationInfos view;
    {
        MaterialAndVisualisationInfosArray settings;
        settings.resize(2);
        settings[1].GetPathInAssemblyTree() = ArrayOf<UTF8StringArray>(UTF8String("wheel"));
        settings[1].SetMaterial(Graph::Material());
        view.SetMaterialAndVisualisationSetup(settings);
    }
    view.SetMaterialAndVisualisationSetup(view.GetMaterialAndVisualisationSetup());

    const auto& data = Peek<YkrViewMaterialAndVisualisationInfos>(view);
    ASSERT_EQ(data.MaterialAndVisualisationSetupSize, 2U);
    EXPECT_STREQ(data.MaterialAndVisualisationSetup[1].PathInAssemblyTree[0], "wheel");
    EXPECT_EQ(data.MaterialAndVisualisationSetup[1].Material->StructSize, 64);
}

} // namespace Ykr::Test
