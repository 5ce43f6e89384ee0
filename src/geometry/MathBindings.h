/*
 * Ties the concrete 1D and 3D math functions to their SDK data structs, getters and creators, so
 * that the entity wrappers can read and create them.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Math.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

// The bases Fct1D and Fct3D are bound in geometry/Bindings.h as handles only. Binding them here
// again would be a redefinition wherever both headers are included.
template <>
struct Binding<Math::Fct1DArctanCos>
    : Creatable<YkrMathFct1DArctanCosData, YkrMathFct1DArctanCosGet, YkrMathFct1DArctanCosCreate> {};
template <>
struct Binding<Math::Fct1DCombination>
    : Creatable<YkrMathFct1DCombinationData, YkrMathFct1DCombinationGet, YkrMathFct1DCombinationCreate> {};
template <>
struct Binding<Math::Fct1DFraction>
    : Creatable<YkrMathFct1DFractionData, YkrMathFct1DFractionGet, YkrMathFct1DFractionCreate> {};
template <>
struct Binding<Math::Fct1DPolynom>
    : Creatable<YkrMathFct1DPolynomData, YkrMathFct1DPolynomGet, YkrMathFct1DPolynomCreate> {};
template <>
struct Binding<Math::Fct1DTrigonometric>
    : Creatable<YkrMathFct1DTrigonometricData, YkrMathFct1DTrigonometricGet, YkrMathFct1DTrigonometricCreate> {};
template <>
struct Binding<Math::Fct3DLinear> : Creatable<YkrMathFct3DLinearData, YkrMathFct3DLinearGet, YkrMathFct3DLinearCreate> {
};
template <>
struct Binding<Math::Fct3DNonLinear>
    : Creatable<YkrMathFct3DNonLinearData, YkrMathFct3DNonLinearGet, YkrMathFct3DNonLinearCreate> {};

} // namespace Ykr::Detail
