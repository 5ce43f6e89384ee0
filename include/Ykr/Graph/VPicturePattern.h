#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Tess/Markup.h>

namespace Ykr::Graph {

/// A row of the global fill-pattern table that fills with a markup tessellation, which copies share. Fill patterns of
/// any kind chain by their next index.
class YKR_API VPicturePattern final {
    YKR_VALUE(VPicturePattern)

public:
    unsigned int GetNextPatternIndex() const;
    void SetNextPatternIndex(unsigned int index);

    const Tess::Markup& GetMarkupTess() const;
    Tess::Markup& GetMarkupTess();
    void SetMarkupTess(const Tess::Markup& tessellation);
};

} // namespace Ykr::Graph
