#pragma once

#include <Ykr/Sdk/Core.h>

#include <type_traits>

namespace Ykr {

/// Calls an entry point, with arguments that convert to its parameters. While the SDK is not loaded the result is
/// -201 or, where it is not a status, zero.
template <class Result, class... Parameters>
Result Call(Result (*entryPoint)(Parameters...), std::common_type_t<Parameters>... arguments) {
    if (entryPoint)
        return entryPoint(arguments...);
    if constexpr (std::is_same_v<Result, YkrStatus>)
        return YkrStatusNotLoaded;
    else
        return Result();
}

} // namespace Ykr
