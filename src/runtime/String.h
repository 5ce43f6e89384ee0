#pragma once

#include "runtime/Allocator.h"

#include <string>

namespace Ykr::Detail {

using String = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

} // namespace Ykr::Detail
