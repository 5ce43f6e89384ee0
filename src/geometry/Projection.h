#pragma once

#include "runtime/Operations.h"

namespace Ykr {

/// Lets `operation(Count*, Raw**, double**)` give the solutions of a projection and as many distances, which the SDK
/// leaves for the system's `free`. Both arrays are replaced whatever the status.
template <class Array, class Operation>
YkrStatus ReceiveProjection(Array& solutions, DoubleArray& distances, Operation operation) {
    Array found;
    double* buffer = nullptr;
    const YkrStatus status = operation(CountCellOf(found), ElementsCellOf(found), &buffer);
    const SystemBuffer<double> owned(buffer);

    DoubleArray measured;
    CopyElements(measured, owned.get(), found.size());
    HandOverTogether(found, solutions, measured, distances);
    return status;
}

} // namespace Ykr
