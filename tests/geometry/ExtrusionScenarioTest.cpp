/*
 * Builds an extruded surface over a composite of a line and a circle, then walks from the
 * surface's handle back down to the circle. Along the way the type behind a generic curve handle
 * is checked before it is wrapped in a specific class.
 */
#include "support/Sdk.h"

namespace Ykr::Test {

class ExtrusionScenario : public SdkTest {
protected:
    // Works from the inside out, because a curve needs a handle before the next level can refer to
    // it. Only the surface's handle leaves the function; the wrappers used for building end here.
    static YkrHandle ExtrudeLineAndCircle() {
        Crv::Circle circle;
        circle.SetRadius(2.5);
        circle.GetTrsf().GetOrigin().SetY(4.0);

        Crv::Composite profile;
        profile.SetCurves(
            ArrayOf<Crv::BaseArray>(Crv::Base(Committed(Crv::Line()).GetId()), Crv::Base(Committed(circle).GetId())));
        // Has to follow SetCurves, which gives the senses their length. The first one isn't
        // touched and is expected to read 0.
        profile.GetSenses()[1] = 1;

        Surf::Extrusion extrusion;
        extrusion.SetCurve(Crv::Base(Committed(profile).GetId()));
        extrusion.GetDirection().SetZ(1.0);
        return Committed(extrusion).GetId();
    }

    template <class Data> static bool Holds(YkrHandle entity) {
        return Entity(entity).GetEntityType() == StandIn::TypeOf<Data>();
    }
};

TEST_F(ExtrusionScenario, TheSurfaceHandleLeadsDownToTheCircle) {
    const YkrHandle surface = ExtrudeLineAndCircle();

    ASSERT_TRUE(Holds<YkrSurfExtrusionData>(surface));
    const Surf::Extrusion extrusion(surface);
    EXPECT_THAT(CoordinatesOf(extrusion.GetDirection()), testing::ElementsAre(0.0, 0.0, 1.0));

    ASSERT_TRUE(Holds<YkrCrvCompositeData>(extrusion.GetCurve().GetId()));
    const Crv::Composite profile(extrusion.GetCurve().GetId());
    ASSERT_THAT(ValuesIn(profile.GetSenses()), testing::ElementsAre(0, 1));
    EXPECT_TRUE(Holds<YkrCrvLineData>(profile.GetCurves()[0].GetId()));

    ASSERT_TRUE(Holds<YkrCrvCircleData>(profile.GetCurves()[1].GetId()));
    const Crv::Circle circle(profile.GetCurves()[1].GetId());
    EXPECT_EQ(circle.GetRadius(), 2.5);
    EXPECT_THAT(CoordinatesOf(circle.GetTrsf().GetOrigin()), testing::ElementsAre(0.0, 4.0, 0.0));
}

} // namespace Ykr::Test
