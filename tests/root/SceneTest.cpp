#include "support/Contract.h"

namespace Ykr::Test {

// CascadedAttributes is not listed: unlike the others, it has a handle from the start.
INSTANTIATE_TEST_SUITE_P(
    Scene, EntityContract,
    testing::ValuesIn(std::vector{
        EntityClass<Graph::AmbientLight, YkrGraphAmbientLightData>(Kind::Creatable),
        WithNestedSizes(EntityClass<Graph::Camera, YkrGraphCameraData>(Kind::Creatable), {{8, 32}, {40, 32}, {72, 32}}),
        WithNestedSizes(EntityClass<Graph::DirectionalLight, YkrGraphDirectionalLightData>(Kind::Creatable),
                        {{24, 32}}),
        WithNestedSizes(EntityClass<Graph::PointLight, YkrGraphPointLightData>(Kind::Creatable), {{16, 32}}),
        WithNestedSizes(EntityClass<Graph::SceneDisplayParameters, YkrGraphSceneDisplayParametersData>(Kind::Creatable),
                        {{56, 32}}),
        WithNestedSizes(EntityClass<Graph::SpotLight, YkrGraphSpotLightData>(Kind::Creatable), {{16, 32}, {64, 32}}),
        HandleOnlyClass<Graph::Light>(),
    }),
    ClassName);

using SceneTest = SdkTest;

TEST_F(SceneTest, ACommittedSceneLeadsToItsCameraAndLights) {
    Graph::Camera camera;
    camera.GetUp().SetZ(1);
    Graph::SpotLight spot;
    spot.SetDiffuseColorIndex(6);
    spot.GetLocation().SetX(4);
    Graph::SceneDisplayParameters scene;
    scene.SetCamera(Committed(camera));
    scene.SetLights(ArrayOf<Graph::LightArray>(Graph::Light(Committed(spot).GetId())));

    const Graph::SceneDisplayParameters read(Committed(scene).GetId());
    EXPECT_THAT(CoordinatesOf(read.GetCamera().GetUp()), testing::ElementsAre(0, 0, 1));
    const Graph::SpotLight light(read.GetLights().at(0).GetId());
    EXPECT_EQ(light.GetDiffuseColorIndex(), 6U);
    EXPECT_THAT(CoordinatesOf(light.GetLocation()), testing::ElementsAre(4, 0, 0));
}

TEST_F(SceneTest, ClippingPlanesAreTypedPlanesFetchedOnceWhenFirstReached) {
    Surf::Plane plane;
    plane.GetTrsf().GetOrigin().SetX(2);
    Graph::SceneDisplayParameters scene;
    scene.SetClippingPlanes(ArrayOf<Surf::PlaneArray>(Committed(plane)));

    const Graph::SceneDisplayParameters read(Committed(scene).GetId());
    const auto get = Spy<YkrSurfPlaneGet>();
    const Surf::PlaneArray& planes = read.GetClippingPlanes();
    EXPECT_EQ(get.Calls(), 0);
    const Surf::Plane& first = planes.at(0);
    EXPECT_EQ(first.GetTrsf().GetOrigin().GetX(), 2);
    EXPECT_EQ(&planes.at(0), &first);
    EXPECT_EQ(get.Calls(), 1);
    EXPECT_THROW(planes.at(1), std::out_of_range);

    const Surf::Plane other = Committed(Surf::Plane());
    scene.GetClippingPlanes()[0] = other;
    EXPECT_EQ(Peek<YkrGraphSceneDisplayParametersData>(scene).ClippingPlanes[0], other.GetId());
}

TEST_F(SceneTest, TheDefaultStylesAndTheirTypesAreResizedTogether) {
    Graph::SceneDisplayParametersArray scenes;
    scenes.resize(1);
    scenes[0].GetDefaultPerTypeIndexSize() = ArrayOf<UnsignedLongArray>(5U);
    scenes[0].GetTypesOfDefaultStyleIndexes()[0] = YkrEntityTypeRiSet;
    scenes[0].GetTypesOfDefaultStyleIndexes().resize(2);

    const Graph::SceneDisplayParameters copy = scenes[0];
    EXPECT_THAT(ValuesIn(copy.GetDefaultPerTypeIndexSize()), testing::ElementsAre(5, 0));
    EXPECT_THAT(ValuesIn(copy.GetTypesOfDefaultStyleIndexes()), testing::ElementsAre(YkrEntityTypeRiSet, 0));
}

TEST_F(SceneTest, OnlyTheDefaultConstructorCreatesCascadedAttributes) {
    const auto creates = Spy<YkrMiscCascadedAttributesCreate>();
    const auto gets = Spy<YkrMiscCascadedAttributesGet>();
    const Misc::CascadedAttributes root;
    EXPECT_TRUE(root);
    EXPECT_EQ(gets.Calls(), 0);

    Misc::CascadedAttributes copy = root;
    EXPECT_EQ(copy.Commit(), YkrStatusSuccess);
    EXPECT_TRUE(Misc::CascadedAttributes(copy.GetId()));
    EXPECT_EQ(creates.Calls(), 1);

    const auto failing = StubStatus<YkrMiscCascadedAttributesCreate>(kSdkFailure);
    EXPECT_EQ(Misc::CascadedAttributes().GetStatus(), kSdkFailure);
}

TEST_F(SceneTest, OnlyASuccessfulPushRefetches) {
    const Misc::CascadedAttributes father;
    Misc::CascadedAttributes child;
    const Root::BaseWithGraphics entity(SeedEntity());
    const YkrHandle placement = Seed(YkrRiCoordinateSystemData{});
    YkrStatus outcome = kSdkFailure;
    const auto push = Stub<YkrMiscCascadedAttributesPush>([&](YkrHandle attributes, YkrHandle pushed, YkrHandle above) {
        EXPECT_EQ(pushed, entity.GetId());
        EXPECT_EQ(above, father.GetId());
        YkrMiscCascadedAttributesData computed;
        computed.Layer = 7;
        computed.CoordinateSystem = placement;
        Seed(computed, attributes);
        return outcome;
    });

    EXPECT_EQ(child.Push(entity, father), kSdkFailure);
    EXPECT_EQ(child.GetLayer(), 0);

    outcome = YkrStatusSuccess;
    EXPECT_EQ(child.Push(entity, father), YkrStatusSuccess);
    EXPECT_EQ(child.GetLayer(), 7);
    EXPECT_EQ(child.GetCoordinateSystem().GetId(), placement);

    const auto failing = StubStatus<YkrMiscCascadedAttributesGet>(kSdkFailure);
    EXPECT_EQ(child.Push(entity, father), YkrStatusSuccess);
    EXPECT_EQ(child.GetStatus(), kSdkFailure);
}

} // namespace Ykr::Test
