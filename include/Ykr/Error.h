#pragma once

#include <Ykr/Sdk/Core.h>

namespace Ykr {

/// Thrown, with status -105, when something optional is asked for and is absent.
/// It has no base class: `catch (const std::exception&)` does not catch it.
class YKR_API Error final {
public:
    /// Status -1.
    Error() noexcept;
    explicit Error(YkrStatus failure) noexcept;

    YkrStatus GetStatus() const noexcept { return status; }

    /// "Error" and the status, as in "Error -105".
    const char* what() const noexcept { return message; }

private:
    YkrStatus status;
    char message[sizeof("Error -2147483648")]{};
};

} // namespace Ykr
