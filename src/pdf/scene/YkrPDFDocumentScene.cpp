// The member of Document that updates its 3D content.

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/PDF/Annot3D.h>
#include <Ykr/PDF/Document.h>
#include <Ykr/RW/ParamsExportPrc.h>
#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "assembly/ParameterBindings.h"
#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YkrStatus Document::UpdateData(const UTF8String& first, int second, int third, const Asm::ModelFile& modelFile,
                               const RW::ParamsExportPrc& params, const RW::ParamsPrcWriteHelper& helper,
                               const Artwork3D& artwork, const Annot3D& annotation, signed char flag, const View& view,
                               const UTF8String& fourth, const UTF8String& fifth) {
    return Call(YkrPDFDocumentUpdateData, GetId(), first.c_str(), second, third, modelFile.GetId(), DataOf(params),
                CellOf(helper), DataOf(artwork), DataOf(annotation), flag, DataOf(view), fourth.c_str(), fifth.c_str());
}

} // namespace Ykr::PDF
