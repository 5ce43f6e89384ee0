/*
 * Checks the curve wrappers against the byte layout of their C structures, first through the
 * shared suites and then with tests for single classes. CurveClass adds the nested sizes that the
 * listed curves have in common, and FieldAt reads raw bytes at an offset, so a setter is verified
 * without trusting its getter. The remaining tests deal with lists that must stay equally long,
 * nested descriptions that are edited in place, and copies that must own their arrays.
 */
#include "support/Contract.h"

#include <cstring>

namespace Ykr::Test {
namespace {

/// A curve other than NURBS: its structure begins with the transformation and the parameterization of every curve.
ClassCase CurveClass(ClassCase tested, std::vector<SizeField> ownSizes = {}) {
    // Pairs of byte offset and size. The transformation starts at 8 and takes 144 bytes, so the
    // parameterization follows at 8 + 144 = 152; the four 32-byte entries lie inside the first and
    // the one at 160 inside the second. A class's own nested structures come after 152 + 48 = 200,
    // such as the one at 216 in Offset.
    ownSizes.insert(ownSizes.end(), {{8, 144}, {16, 32}, {48, 32}, {80, 32}, {112, 32}, {152, 48}, {160, 24}});
    return WithNestedSizes(std::move(tested), std::move(ownSizes));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Curves, EntityContract,
                         testing::ValuesIn(std::vector{
                             CurveClass(EntityClass<Crv::Line, YkrCrvLineData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Circle, YkrCrvCircleData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Ellipse, YkrCrvEllipseData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Hyperbola, YkrCrvHyperbolaData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Parabola, YkrCrvParabolaData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::PolyLine, YkrCrvPolyLineData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Offset, YkrCrvOffsetData>(Kind::Creatable), {{216, 32}}),
                             CurveClass(EntityClass<Crv::Transform, YkrCrvTransformData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Composite, YkrCrvCompositeData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Equation, YkrCrvEquationData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Helix, YkrCrvHelixData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Intersection, YkrCrvIntersectionData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::Blend02Boundary, YkrCrvBlend02BoundaryData>(Kind::Creatable)),
                             CurveClass(EntityClass<Crv::OnSurf, YkrCrvOnSurfData>(Kind::Creatable)),
                         }),
                         ClassName);

INSTANTIATE_TEST_SUITE_P(Curves, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<Crv::HelixPitchCst, YkrCrvHelixPitchCstData>(),
                             ValueClass<Crv::HelixPitchVar, YkrCrvHelixPitchVarData>(),
                             ValueClass<Crv::CrossingPointIntersection, YkrCrossingPointsCrvIntersectionData>(),
                         }),
                         ClassName);

class CurvesTest : public SdkTest {
protected:
    /// What the SDK finds at a byte offset of a curve's structure.
    template <class Field> static Field FieldAt(const AbstractEntity& curve, std::size_t offset) {
        Field field;
        // Copying bytes avoids any demand on alignment or type. Nothing checks the offset, so
        // Field must have exactly the type stored there, and a change of layout means changing the
        // numbers in the tests.
        std::memcpy(&field, static_cast<const char*>(StructureAddress(&curve, true)) + offset, sizeof field);
        return field;
    }
};

// Sends the values from a circle to a surface curve through the long names and on to a line
// through the short ones. A name bound to the wrong field would show up in the line's bytes.
TEST_F(CurvesTest, ShortAndLongNamesReachTheSameCommonFields) {
    YkrCrvCircleData data;
    data.Trsf.Origin.X = 3.0;
    data.Param.Interval.Max = 6.0;
    const Crv::Circle circle(Seed(data));

    Crv::OnSurf onSurf;
    onSurf.SetIs2D(5);
    onSurf.SetTransformation(circle.GetTrsf());
    onSurf.SetParameterization(circle.GetParam());
    Crv::Line line;
    line.SetIs2D(onSurf.GetIs2D());
    line.SetTrsf(onSurf.GetTransformation());
    line.SetParam(onSurf.GetParameterization());

    // The 5 passed to SetIs2D arrives as 1, since flags are normalized when stored.
    EXPECT_EQ(FieldAt<YkrBool>(line, 2), 1);
    // The origin's structure starts at 16 and its first coordinate lies 8 bytes in, hence 24. In
    // the same way the interval at 160 has its maximum 16 bytes in, at 176.
    EXPECT_EQ(FieldAt<double>(line, 24), 3.0);
    EXPECT_EQ(FieldAt<double>(line, 176), 6.0);
}

TEST_F(CurvesTest, BytesAreStoredRawAndFlagsAsOne) {
    Crv::Hyperbola hyperbola;
    // 200 doesn't fit a signed byte and isn't 0 or 1, so it would expose both a sign error and a
    // treatment as a flag.
    hyperbola.SetParamType(200);
    EXPECT_EQ(FieldAt<std::uint8_t>(hyperbola, 216), 200);

    Crv::Parabola parabola;
    parabola.SetParamType(200);
    EXPECT_EQ(FieldAt<std::uint8_t>(parabola, 208), 200);

    Crv::Blend02Boundary boundary;
    boundary.SetIntersectionOrder(3);
    // This field is stored as a flag despite its setter's name, so 3 becomes 1.
    EXPECT_EQ(FieldAt<YkrBool>(boundary, 249), 1);
}

TEST_F(CurvesTest, CompositeKeepsOneSenseForEachCurve) {
    const Crv::Base line(Committed(Crv::Line()).GetId());
    const Crv::Base circle(Committed(Crv::Circle()).GetId());
    Crv::Composite composite;
    // Setting the curves also sizes the senses, which is why they can be indexed right away. They
    // now read 1, 0, 1.
    composite.SetCurves(ArrayOf<Crv::BaseArray>(line, line, line));
    composite.GetSenses()[0] = 1;
    composite.GetSenses()[2] = 1;

    // Going down to two curves cuts the senses to 1, 0.
    composite.SetCurves(ArrayOf<Crv::BaseArray>(circle, line));
    // Works in the other direction too: growing the senses adds a third curve slot, without which
    // the next line would write past the end. The new sense must be 0 and not the 1 that stood
    // there before.
    composite.GetSenses().resize(3);
    composite.GetCurves()[2] = circle;

    const Crv::Composite fetched(Committed(composite).GetId());
    EXPECT_THAT(HandlesIn(fetched.GetCurves()), testing::ElementsAre(circle.GetId(), line.GetId(), circle.GetId()));
    EXPECT_THAT(ValuesIn(fetched.GetSenses()), testing::ElementsAre(1, 0, 0));

    composite.SetCurves(Crv::BaseArray());
    // With no curves left there must be no array of senses either, so the pointer is null.
    EXPECT_EQ(Peek<YkrCrvCompositeData>(composite).Senses, nullptr);
}

TEST_F(CurvesTest, HelixDescriptionsWriteThroughAndFollowAssignment) {
    const Math::Fct1D law(SeedEntity());
    Crv::HelixPitchVar variable;
    variable.SetZLaw(law);

    Crv::Helix helix;
    EXPECT_FALSE(helix.GetVarHelixData().GetZLaw());
    helix.SetVarHelixData(variable);
    // Edits the helix's own description through the getter, after the assignment has copied the
    // law into it. If the getter returned a copy, the bytes at 456 would not change.
    helix.GetVarHelixData().SetRatioU(0.5);
    helix.GetCstHelixData().GetDirection().SetZ(2.0);

    EXPECT_EQ(helix.GetVarHelixData().GetZLaw().GetId(), law.GetId());
    EXPECT_EQ(FieldAt<YkrHandle>(helix, 440), law.GetId());
    EXPECT_EQ(FieldAt<double>(helix, 456), 0.5);
    // The constant description has its own place at a lower offset, so filling it leaves the
    // variable one intact.
    EXPECT_EQ(FieldAt<double>(helix, 304), 2.0);
}

TEST_F(CurvesTest, CopyOfAFetchedIntersectionOwnsItsCrossingPoints) {
    Crv::Intersection intersection;
    intersection.GetCrossingPts().resize(2);
    intersection.GetCrossingPts()[1].GetUVPosition2().SetY(0.25);
    const Crv::Intersection fetched(Committed(intersection).GetId());

    // The copy needs crossing points of its own. Setting 0.75 in it must leave the fetched object
    // at 0.25; a shared array would change both.
    Crv::Intersection copy = fetched;
    EXPECT_EQ(copy.GetCrossingPts().at(1).GetUVPosition2().GetY(), 0.25);
    copy.GetCrossingPts()[1].GetUVPosition2().SetY(0.75);
    EXPECT_EQ(fetched.GetCrossingPts().at(1).GetUVPosition2().GetY(), 0.25);
}

} // namespace Ykr::Test
