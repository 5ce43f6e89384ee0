#include <Ykr/PDF/SnapshotOptions.h>

#include <Ykr/Asm/ModelFile.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(SnapshotOptions)

int SnapshotOptions::GetWidth() const { return d->Width; }
void SnapshotOptions::SetWidth(int width) { d->Width = width; }

int SnapshotOptions::GetHeight() const { return d->Height; }
void SnapshotOptions::SetHeight(int height) { d->Height = height; }

const View& SnapshotOptions::GetViewToActivate() const { return CachedEntity<View>(d, d->ViewToActivate); }
void SnapshotOptions::SetViewToActivate(const View& view) { StoreHandle(d, d->ViewToActivate, view); }

YkrStatus SnapshotOptions::MakeSnapshotFromModelFile(const Asm::ModelFile& modelFile, UTF8String& path) const {
    return Call(YkrPDFMakeSnapshotFromModelFile, modelFile.GetId(), DataOf(*this), path.c_str());
}

} // namespace Ykr::PDF
