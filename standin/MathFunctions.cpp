/*
 * Connects the entry points that read and create math functions to the generic implementations, a
 * Get and Create pair for each kind; no function is evaluated here.
 */
#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeMathFunctions() {
    Serve(YkrMathFct1DArctanCosGet, YkrMathFct1DArctanCosCreate);
    Serve(YkrMathFct1DCombinationGet, YkrMathFct1DCombinationCreate);
    Serve(YkrMathFct1DFractionGet, YkrMathFct1DFractionCreate);
    Serve(YkrMathFct1DPolynomGet, YkrMathFct1DPolynomCreate);
    Serve(YkrMathFct1DTrigonometricGet, YkrMathFct1DTrigonometricCreate);
    Serve(YkrMathFct3DLinearGet, YkrMathFct3DLinearCreate);
    Serve(YkrMathFct3DNonLinearGet, YkrMathFct3DNonLinearCreate);
}

} // namespace StandIn
