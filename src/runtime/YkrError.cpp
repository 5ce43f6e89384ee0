#include <Ykr/Error.h>

#include <cstdio>

namespace Ykr {

Error::Error() noexcept : Error(YkrStatusError) {}

Error::Error(YkrStatus failure) noexcept : status(failure) {
    std::snprintf(message, sizeof message, "Error %d", status);
}

} // namespace Ykr
