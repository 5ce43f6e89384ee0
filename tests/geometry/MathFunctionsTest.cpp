/*
 * Runs the shared entity contract over seven mathematical function classes, then checks what
 * combinations and linear functions do beyond it. Values are written through one wrapper and read
 * back through another on the committed handle, or straight from the structure with Peek. A
 * reference to the coefficients stays in use across later setters, so the first test also fixes
 * that these setters change the same array in place.
 */
#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(MathFunctions, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Math::Fct1DArctanCos, YkrMathFct1DArctanCosData>(Kind::Creatable),
                             EntityClass<Math::Fct1DCombination, YkrMathFct1DCombinationData>(Kind::Creatable),
                             EntityClass<Math::Fct1DFraction, YkrMathFct1DFractionData>(Kind::Creatable),
                             EntityClass<Math::Fct1DPolynom, YkrMathFct1DPolynomData>(Kind::Creatable),
                             EntityClass<Math::Fct1DTrigonometric, YkrMathFct1DTrigonometricData>(Kind::Creatable),
                             EntityClass<Math::Fct3DLinear, YkrMathFct3DLinearData>(Kind::Creatable),
                             EntityClass<Math::Fct3DNonLinear, YkrMathFct3DNonLinearData>(Kind::Creatable),
                         }),
                         ClassName);

using FunctionKinds = SdkTest;

TEST_F(FunctionKinds, CombinationKeepsOneCoefficientForEachFunction) {
    const Math::Fct1D first(Committed(Math::Fct1DPolynom()).GetId());
    const Math::Fct1D second(Committed(Math::Fct1DTrigonometric()).GetId());
    Math::Fct1DCombination combination;
    DoubleArray& coefficients = combination.GetCoeffs();

    combination.SetFunctions(ArrayOf<Math::Fct1DArray>(first));
    coefficients.at(0) = 2.5;
    // Coefficients stay by position and do not follow their function: 2.5 was set while the first
    // function stood at index 0, and it stays at index 0 although the second function now stands
    // there. The added place starts at 0.
    combination.SetFunctions(ArrayOf<Math::Fct1DArray>(second, first));
    EXPECT_THAT(ValuesIn(coefficients), testing::ElementsAre(2.5, 0));

    // Resizing the coefficients lengthens the functions as well, so the third function is fetched
    // as a null handle.
    coefficients.resize(3);
    const Math::Fct1DCombination fetched(Committed(combination).GetId());
    EXPECT_THAT(HandlesIn(fetched.GetFunctions()), testing::ElementsAre(second.GetId(), first.GetId(), nullptr));

    combination.SetFunctions(Math::Fct1DArray());
    EXPECT_EQ(coefficients.size(), 0u);
}

TEST_F(FunctionKinds, LinearFunctionKeepsItsMatrixThroughCopyAndMove) {
    YkrMathFct3DLinearData data;
    data.Matrix[8] = 9;
    data.Vector[2] = 3;
    Math::Fct3DNonLinear function;
    function.SetRightLinear(Math::Fct3DLinear(Seed(data)));
    EXPECT_EQ(function.GetLeftLinear().GetStatus(), YkrStatusInvalidHandle);

    Math::Fct3DLinear copy(function.GetRightLinear());
    Math::Fct3DLinear assigned;
    assigned = copy;
    Math::Fct3DLinear moved;
    moved = std::move(assigned);

    EXPECT_EQ(Peek<YkrMathFct3DLinearData>(moved).Matrix[8], 9);
    EXPECT_EQ(moved.GetVector()[2], 3);
}

TEST_F(FunctionKinds, SetVectorCopiesThreeCoordinatesEvenItsOwn) {
    const double vector[] = {1, 2, 3};
    Math::Fct3DLinear function;
    function.SetVector(vector);
    // The source is the function's own storage here, so the setter must cope with source and
    // target being the same three numbers.
    function.SetVector(function.GetVector());
    EXPECT_THAT(Peek<YkrMathFct3DLinearData>(function).Vector, testing::ElementsAre(1, 2, 3));
}

} // namespace Ykr::Test
