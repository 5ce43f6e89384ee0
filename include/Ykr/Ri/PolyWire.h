#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Ri {

/// An item that is known only by its wire tessellation: build a RepresentationItem on the same handle, and a
/// Tess::Tess3DWire on the handle of its GetTessBase(). It holds no structure, so Fetch() and Commit() do nothing.
class YKR_API PolyWire final : public AbstractEntity {
    YKR_ENTITY(PolyWire)
};

} // namespace Ykr::Ri
