#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/View.h>

namespace Ykr::PDF {

/// The size of a snapshot image of a model file, and the view to take it from.
class YKR_API SnapshotOptions final {
    YKR_VALUE(SnapshotOptions)

public:
    int GetWidth() const;
    void SetWidth(int width);

    int GetHeight() const;
    void SetHeight(int height);

    /// A view on the handle, with the default contents.
    const View& GetViewToActivate() const;
    void SetViewToActivate(const View& view);

    /// Writes the image that the SDK makes to the file `path`.
    YkrStatus MakeSnapshotFromModelFile(const Asm::ModelFile& modelFile, UTF8String& path) const;
};

} // namespace Ykr::PDF
