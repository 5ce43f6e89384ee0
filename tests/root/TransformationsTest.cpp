#include "support/Contract.h"

#include <array>
#include <numeric>

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(
    Transformations, EntityContract,
    testing::ValuesIn(std::vector{
        WithNestedSizes(EntityClass<Misc::CartesianTransformation, YkrMiscCartesianTransformationData>(Kind::Creatable),
                        {{8, 32}, {40, 32}, {72, 32}, {104, 32}}),
        EntityClass<Misc::GeneralTransformation, YkrMiscGeneralTransformationData>(Kind::Creatable),
        HandleOnlyClass<Misc::Transformation>(),
    }),
    ClassName);

namespace {

class Transformations : public SdkTest {};

TEST_F(Transformations, ACartesianOneStartsAsZeroAndItsVectorsWriteThrough) {
    Misc::CartesianTransformation placement;
    EXPECT_THAT(CoordinatesOf(placement.GetScale()), testing::Each(0.0));

    placement.GetOrigin().SetX(1);
    placement.GetXVector().SetX(2);
    placement.GetYVector().SetX(3);
    placement.GetScale().SetX(4);
    placement.SetBehaviour('\xFF');

    const Misc::CartesianTransformation fetched(Committed(placement).GetId());
    const auto& data = Peek<YkrMiscCartesianTransformationData>(fetched);
    EXPECT_THAT((std::array{data.Origin.X, data.XVector.X, data.YVector.X, data.Scale.X}),
                testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(fetched.GetBehaviour(), '\xFF');
}

TEST_F(Transformations, AllSixteenCoefficientsStayAtOneAddress) {
    Misc::GeneralTransformation matrix;
    const double* const coeffs = matrix.GetCoeffs();
    std::vector<double> values(16);
    EXPECT_EQ(std::vector(coeffs, coeffs + 16), values);

    std::iota(values.begin(), values.end(), 1.0);
    matrix.SetCoeffs(values.data());
    matrix.SetCoeffs(coeffs);
    ASSERT_EQ(matrix.Commit(), 0);
    ASSERT_EQ(matrix.Fetch(), 0);
    EXPECT_EQ(std::vector(coeffs, coeffs + 16), values);
}

} // namespace
} // namespace Ykr::Test
