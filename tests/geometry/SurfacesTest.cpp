/*
 * Runs the contract over the typed surface classes, with the nested structure sizes they share,
 * and then tests placements, two blends and an extrusion in detail. Values are set through
 * wrappers and compared at byte offsets of the structure the SDK reads, or through new wrappers on
 * committed handles. The last test follows handles from a surface down to its profile after every
 * wrapper that built them is gone.
 */
#include "support/Contract.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Ykr::Test {
namespace {

/// A surface other than NURBS: its structure begins with the header of every surface.
ClassCase SurfaceClass(ClassCase tested) {
    // Pairs of a byte offset and the size expected there. The structure at 8 spans 144 bytes and
    // holds four of 32; the one at 152 spans 104 and holds one of 56, which in turn holds two of
    // 24. The header thus ends at 152 + 104 = 256, where the fields of each surface begin.
    return WithNestedSizes(
        std::move(tested),
        {{8, 144}, {16, 32}, {48, 32}, {80, 32}, {112, 32}, {152, 104}, {160, 56}, {168, 24}, {192, 24}});
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Surfaces, EntityContract,
                         testing::ValuesIn(std::vector{
                             SurfaceClass(EntityClass<Surf::Blend01, YkrSurfBlend01Data>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Blend02, YkrSurfBlend02Data>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Blend03, YkrSurfBlend03Data>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Cone, YkrSurfConeData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Cylinder, YkrSurfCylinderData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Cylindrical, YkrSurfCylindricalData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Extrusion, YkrSurfExtrusionData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::FromCurves, YkrSurfFromCurvesData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Offset, YkrSurfOffsetData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Pipe, YkrSurfPipeData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Plane, YkrSurfPlaneData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Revolution, YkrSurfRevolutionData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Ruled, YkrSurfRuledData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Sphere, YkrSurfSphereData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Torus, YkrSurfTorusData>(Kind::Creatable)),
                             SurfaceClass(EntityClass<Surf::Transform, YkrSurfTransformData>(Kind::Creatable)),
                         }),
                         ClassName);

namespace {

class TypedSurfaces : public SdkTest {
protected:
    // Lists the lengths of the eight arrays in the same order as PointOf(), so that one matcher
    // can require them all to be equal.
    static std::vector<unsigned int> LengthsIn(const Surf::Blend03& blend) {
        return {blend.GetParameters().size(),        blend.GetMultiplicities().size(),
                blend.GetPositions().size(),         blend.GetRail2AnglesV().size(),
                blend.GetTangent().size(),           blend.GetRail2DerivativesV().size(),
                blend.GetSecondDerivatives().size(), blend.GetRail2SecondDerivatives().size()};
    }

    /// One number from each of the eight arrays, in the order of the structure.
    static std::vector<double> PointOf(const Surf::Blend03& blend, unsigned int index) {
        return {blend.GetParameters()[index],
                static_cast<double>(blend.GetMultiplicities()[index]),
                blend.GetPositions()[index].GetX(),
                blend.GetRail2AnglesV()[index],
                blend.GetTangent()[index].GetX(),
                blend.GetRail2DerivativesV()[index],
                blend.GetSecondDerivatives()[index].GetX(),
                blend.GetRail2SecondDerivatives()[index]};
    }

    /// A blend of one point, whose PointOf() is 1 to 8, built from arrays that are gone afterwards.
    static Surf::Blend03 OnePointBlend() {
        // The values 1 to 8 are spread by type: doubles take 1, 4, 6 and 8, the integer takes 2,
        // and the X of the vectors takes 3, 5 and 7. A pointer assigned to the wrong array would
        // put them out of order.
        double numbers[] = {1, 4, 6, 8};
        std::int32_t multiplicity = 2;
        YkrVector3dData vectors[3];
        vectors[0].X = 3;
        vectors[1].X = 5;
        vectors[2].X = 7;

        YkrSurfBlend03Data data;
        // One count serves all eight arrays, so every pointer below must lead to at least one
        // element.
        data.PointCount = 1;
        data.Parameters = &numbers[0];
        data.Multiplicities = &multiplicity;
        data.Positions = &vectors[0];
        data.Rail2AnglesV = &numbers[1];
        data.Tangent = &vectors[1];
        data.Rail2DerivativesV = &numbers[2];
        data.SecondDerivatives = &vectors[2];
        data.Rail2SecondDerivatives = &numbers[3];
        // A pattern other than zero, so that reserved bytes which are cleared instead of carried
        // along are noticed.
        std::fill(std::begin(data.Reserved), std::end(data.Reserved), 0xA5);
        // The pointers lead to locals that end with this return, so the wrapper has to copy the
        // arrays while it is constructed.
        return Surf::Blend03(data);
    }

    /// What the SDK reads at a byte offset of a wrapper's structure.
    template <class Field, class Wrapper> static Field FieldAt(const Wrapper& wrapper, std::size_t offset) {
        // Copies the bytes out instead of casting the pointer, so any offset will do whatever its
        // alignment. Field has to be a trivially copyable type.
        Field field;
        std::memcpy(&field, &Peek<char>(wrapper) + offset, sizeof field);
        return field;
    }
};

} // namespace

TEST_F(TypedSurfaces, PlacementAndParameterizationReachTheSdkUnderBothNames) {
    Misc::CartesianTransformation placement;
    placement.GetOrigin().SetZ(7);
    UVParameterization parameterization;
    parameterization.SetVCoeffB(3);

    Surf::Torus torus;
    // Taken before the setters run: the view must show the new parameterization, so the setter
    // writes into the same structure and does not replace it.
    const UVParameterization& view = torus.GetUVParameterization();
    torus.SetTransformation(placement);
    torus.SetUVParameterization(parameterization);
    EXPECT_EQ(view.GetVCoeffB(), 3);

    Surf::Plane plane;
    // The plane takes the same two parts under its shorter names, straight from views into the
    // torus.
    plane.SetTrsf(torus.GetTransformation());
    plane.SetParam(view);

    const Surf::Torus fetchedTorus(Committed(torus).GetId());
    // The origin starts at byte 16 with 8 bytes for its structure size, then X at 24, Y at 32 and
    // Z at 40.
    EXPECT_EQ(FieldAt<double>(fetchedTorus, 40), 7);
    // The last double of the header, which ends at 256.
    EXPECT_EQ(FieldAt<double>(fetchedTorus, 248), 3);
    const Surf::Plane fetchedPlane(Committed(plane).GetId());
    EXPECT_EQ(fetchedPlane.GetTrsf().GetOrigin().GetZ(), 7);
    EXPECT_EQ(fetchedPlane.GetParam().GetVCoeffB(), 3);
}

TEST_F(TypedSurfaces, Blend02KeepsItsSidesApartAndNormalisesOnlyItsFlags) {
    Surf::Blend02 blend;
    // Each handle has the number of the byte offset where it belongs, so the loop below can
    // compare them all, and a side or curve stored in the wrong place shows at once.
    blend.SetSurface0(Surf::Base(FakeHandle(256)));
    blend.SetCurve0(Crv::Base(FakeHandle(264)));
    blend.SetSurface1(Surf::Base(FakeHandle(272)));
    blend.SetCurve1(Crv::Base(FakeHandle(280)));
    blend.SetCenterCurve(Crv::Base(FakeHandle(288)));
    blend.SetCliffSurface0(Surf::Base(FakeHandle(328)));
    blend.SetCliffSurface1(Surf::Base(FakeHandle(336)));
    // A flag, so -5 is stored as 1. The parameterization type set below is a number and must keep
    // its 5.
    blend.SetBound0Sens(-5);
    blend.SetRadius1(2.5);
    blend.SetParameterizationType(5);

    for (const std::size_t offset : {256u, 264u, 272u, 280u, 288u, 328u, 336u})
        EXPECT_EQ(FieldAt<YkrHandle>(blend, offset), FakeHandle(offset));
    // Three flags lie side by side from byte 296; only the middle one was set, and its neighbours
    // must stay 0.
    EXPECT_THAT((FieldAt<std::array<YkrBool, 3>>(blend, 296)), testing::ElementsAre(0, 1, 0));
    EXPECT_EQ(FieldAt<double>(blend, 312), 2.5);
    EXPECT_EQ(FieldAt<unsigned char>(blend, 320), 5);
}

TEST_F(TypedSurfaces, Blend03CopiesAStructureDeeplyAndCarriesItsReservedBytes) {
    // A blend can be moved but not copied, which is still enough for OnePointBlend() to return
    // one.
    static_assert(!std::is_copy_constructible_v<Surf::Blend03> && std::is_move_assignable_v<Surf::Blend03>);

    // The temporary blend is gone by the end of this statement, so what is read next was stored by
    // the commit and fetched by handle.
    const Surf::Blend03 fetched(Committed(OnePointBlend()).GetId());

    EXPECT_THAT(PointOf(fetched, 0), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(Peek<YkrSurfBlend03Data>(fetched).Reserved, testing::Each(0xA5));
}

TEST_F(TypedSurfaces, Blend03ArraysResizeTogether) {
    Surf::Blend03 blend(Committed(OnePointBlend()).GetId());

    // Growing any one of the arrays has to grow the other seven, because the structure has a
    // single count. The point already there keeps its values and the added ones are zero.
    blend.GetMultiplicities().resize(3);
    ASSERT_THAT(LengthsIn(blend), testing::Each(3u));
    EXPECT_THAT(PointOf(blend, 0), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(PointOf(blend, 2), testing::Each(0));
    // Added vectors are zero only in their coordinates; the structure size must be filled in for
    // the SDK.
    EXPECT_EQ(Peek<YkrSurfBlend03Data>(blend).Tangent[2].StructSize, 32);

    // Clearing works through the shared count too, and empties all eight arrays.
    blend.GetPositions().clear();
    EXPECT_THAT(LengthsIn(blend), testing::Each(0u));
}

TEST_F(TypedSurfaces, AnExtrudedCompositeLeadsBackToItsCircle) {
    // Only this raw handle leaves the block below. The wrappers of the circle, the composite and
    // the extrusion end there, so the entities must stay reachable through the surface alone.
    YkrHandle surface = nullptr;
    {
        Misc::CartesianTransformation placement;
        placement.GetOrigin().SetY(4);
        Crv::Circle circle;
        circle.SetRadius(2.5);
        circle.SetTrsf(placement);

        Crv::Composite composite;
        composite.SetCurves(
            ArrayOf<Crv::BaseArray>(Crv::Base(Committed(Crv::Line()).GetId()), Crv::Base(Committed(circle).GetId())));
        // Nothing sizes the senses here but SetCurves: two curves give two senses, both 0 until
        // the second is set.
        composite.GetSenses().at(1) = 1;

        Surf::Extrusion extrusion;
        // The parts are committed from the inside out, because each one refers to the next by a
        // handle that exists only after its commit.
        extrusion.SetCurve(Crv::Base(Committed(composite).GetId()));
        extrusion.GetDirection().SetZ(10);
        surface = Committed(extrusion).GetId();
    }

    // The type is asserted before the handle is wrapped in a typed class, and the test stops here
    // if it is a different one. The profile and the arc are treated alike.
    ASSERT_EQ(Entity(surface).GetEntityType(), StandIn::TypeOf<YkrSurfExtrusionData>());
    const Surf::Extrusion extrusion(surface);
    EXPECT_THAT(CoordinatesOf(extrusion.GetDirection()), testing::ElementsAre(0, 0, 10));

    const YkrHandle profile = extrusion.GetCurve().GetId();
    ASSERT_EQ(Entity(profile).GetEntityType(), StandIn::TypeOf<YkrCrvCompositeData>());
    const Crv::Composite composite(profile);
    // The sense of 1 must still belong to the second curve, the circle.
    EXPECT_THAT(ValuesIn(composite.GetSenses()), testing::ElementsAre(0, 1));
    EXPECT_EQ(Entity(composite.GetCurves().at(0).GetId()).GetEntityType(), StandIn::TypeOf<YkrCrvLineData>());

    const YkrHandle arc = composite.GetCurves().at(1).GetId();
    ASSERT_EQ(Entity(arc).GetEntityType(), StandIn::TypeOf<YkrCrvCircleData>());
    const Crv::Circle circle(arc);
    // The radius and the placement were set before the first commit, three handles away from the
    // surface where this walk began.
    EXPECT_EQ(circle.GetRadius(), 2.5);
    EXPECT_THAT(CoordinatesOf(circle.GetTrsf().GetOrigin()), testing::ElementsAre(0, 4, 0));
}

} // namespace Ykr::Test
