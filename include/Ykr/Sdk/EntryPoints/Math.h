#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Math.h>

// clang-format off
#define YKR_MATH_ENTRY_POINTS(X) \
    X(YkrMathFct1DPolynomGet, YkrGet<YkrMathFct1DPolynomData>) \
    X(YkrMathFct1DPolynomCreate, YkrCreate<YkrMathFct1DPolynomData>) \
    X(YkrMathFct1DTrigonometricGet, YkrGet<YkrMathFct1DTrigonometricData>) \
    X(YkrMathFct1DTrigonometricCreate, YkrCreate<YkrMathFct1DTrigonometricData>) \
    X(YkrMathFct1DFractionGet, YkrGet<YkrMathFct1DFractionData>) \
    X(YkrMathFct1DFractionCreate, YkrCreate<YkrMathFct1DFractionData>) \
    X(YkrMathFct1DArctanCosGet, YkrGet<YkrMathFct1DArctanCosData>) \
    X(YkrMathFct1DArctanCosCreate, YkrCreate<YkrMathFct1DArctanCosData>) \
    X(YkrMathFct1DCombinationGet, YkrGet<YkrMathFct1DCombinationData>) \
    X(YkrMathFct1DCombinationCreate, YkrCreate<YkrMathFct1DCombinationData>) \
    X(YkrMathFct3DLinearGet, YkrGet<YkrMathFct3DLinearData>) \
    X(YkrMathFct3DLinearCreate, YkrCreate<YkrMathFct3DLinearData>) \
    X(YkrMathFct3DNonLinearGet, YkrGet<YkrMathFct3DNonLinearData>) \
    X(YkrMathFct3DNonLinearCreate, YkrCreate<YkrMathFct3DNonLinearData>)
// clang-format on

YKR_MATH_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
