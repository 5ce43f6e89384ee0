#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_MATH_ENTRY_POINTS(X) \
    X(YkrMathFct1DPolynomGet, YkrUnknownPrototype) \
    X(YkrMathFct1DPolynomCreate, YkrUnknownPrototype) \
    X(YkrMathFct1DTrigonometricGet, YkrUnknownPrototype) \
    X(YkrMathFct1DTrigonometricCreate, YkrUnknownPrototype) \
    X(YkrMathFct1DFractionGet, YkrUnknownPrototype) \
    X(YkrMathFct1DFractionCreate, YkrUnknownPrototype) \
    X(YkrMathFct1DArctanCosGet, YkrUnknownPrototype) \
    X(YkrMathFct1DArctanCosCreate, YkrUnknownPrototype) \
    X(YkrMathFct1DCombinationGet, YkrUnknownPrototype) \
    X(YkrMathFct1DCombinationCreate, YkrUnknownPrototype) \
    X(YkrMathFct3DLinearGet, YkrUnknownPrototype) \
    X(YkrMathFct3DLinearCreate, YkrUnknownPrototype) \
    X(YkrMathFct3DNonLinearGet, YkrUnknownPrototype) \
    X(YkrMathFct3DNonLinearCreate, YkrUnknownPrototype)
// clang-format on

YKR_MATH_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
