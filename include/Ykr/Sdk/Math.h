/*
 * Holds the parameters of mathematical functions in fixed-layout records. Composite functions
 * refer to their parts by handle, so a combination, a fraction or a non-linear function is built
 * from functions that already have handles. The combination and the polynomial have arrays of
 * variable length, which their VisitBuffers overloads report together with the count.
 */
#pragma once

// The functions of one and of three variables.

#include <Ykr/Sdk/Core.h>

struct YkrMathFct1DArctanCosData {
    std::uint16_t StructSize = sizeof(YkrMathFct1DArctanCosData);
    double A{};
    double B{};
    double C{};
    double D{};
    double E{};
};
static_assert(sizeof(YkrMathFct1DArctanCosData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrMathFct1DArctanCosData> = true;

struct YkrMathFct1DCombinationData {
    std::uint16_t StructSize = sizeof(YkrMathFct1DCombinationData);
    // One count serves both arrays: the function at index i goes with the coefficient at index i.
    // With a TermCount of 3, each array needs three elements.
    std::uint32_t TermCount{};
    YkrHandle* Functions{};
    double* Coeffs{};
};
static_assert(sizeof(YkrMathFct1DCombinationData) == 24);
// A 16-bit count would sit at offset 2 and leave the total at 24, so the size check could not
// catch it.
static_assert(offsetof(YkrMathFct1DCombinationData, TermCount) == 4);
template <class Visitor> void VisitBuffers(YkrMathFct1DCombinationData& function, Visitor& visit) {
    visit.Arrays(function.TermCount, function.Functions, function.Coeffs);
}

struct YkrMathFct1DFractionData {
    std::uint16_t StructSize = sizeof(YkrMathFct1DFractionData);
    YkrHandle P{};
    YkrHandle Q{};
};
static_assert(sizeof(YkrMathFct1DFractionData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMathFct1DFractionData> = true;

struct YkrMathFct1DPolynomData {
    std::uint16_t StructSize = sizeof(YkrMathFct1DPolynomData);
    // This counts coefficients and is not the degree: a full polynomial of degree 2 has 3 of them.
    std::uint32_t CoeffCount{};
    double* Coeffs{};
};
static_assert(sizeof(YkrMathFct1DPolynomData) == 16);
static_assert(offsetof(YkrMathFct1DPolynomData, CoeffCount) == 4);
template <class Visitor> void VisitBuffers(YkrMathFct1DPolynomData& function, Visitor& visit) {
    visit.Arrays(function.CoeffCount, function.Coeffs);
}

struct YkrMathFct1DTrigonometricData {
    std::uint16_t StructSize = sizeof(YkrMathFct1DTrigonometricData);
    double Amplitude{};
    double Phase{};
    double Freq{};
    double DCOffset{};
};
static_assert(sizeof(YkrMathFct1DTrigonometricData) == 40);
template <> inline constexpr bool YkrIsPlain<YkrMathFct1DTrigonometricData> = true;

struct YkrMathFct3DLinearData {
    std::uint16_t StructSize = sizeof(YkrMathFct3DLinearData);
    double Matrix[9]{};
    double Vector[3]{};
};
static_assert(sizeof(YkrMathFct3DLinearData) == 104);
// The nine matrix values fill bytes 8 to 79, so the vector starts at 80 and ends at 104 without
// padding.
static_assert(offsetof(YkrMathFct3DLinearData, Vector) == 80);
/// Copies and moves leave the size field; the matrix goes with the vector.
template <class Visitor> void VisitBuffers(YkrMathFct3DLinearData& data, Visitor& visit) { visit.ByFields(data); }

struct YkrMathFct3DNonLinearData {
    std::uint16_t StructSize = sizeof(YkrMathFct3DNonLinearData);
    YkrHandle LeftLinear{};
    YkrHandle RightLinear{};
    double D2{};
};
static_assert(sizeof(YkrMathFct3DNonLinearData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrMathFct3DNonLinearData> = true;
