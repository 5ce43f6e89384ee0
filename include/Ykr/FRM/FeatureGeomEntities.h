#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/RepresentationItem.h>

namespace Ykr::FRM {

/// The geometry of a feature; see Feature::ExtractGeomEntities(). It can be moved, but not copied.
class YKR_API FeatureGeomEntities final {
    YKR_VALUE(FeatureGeomEntities)
    YKR_MOVE_ONLY(FeatureGeomEntities)

public:
    const Ri::RepresentationItemArray& GetGeomEntities() const;
    Ri::RepresentationItemArray& GetGeomEntities();
};

} // namespace Ykr::FRM
