// The member of Document that updates its 3D content.

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/PDF/Annot3D.h>
#include <Ykr/PDF/Document.h>
#include <Ykr/RW/ParamsExportPrc.h>
#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "assembly/ParameterBindings.h"
#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YkrStatus Document::UpdateData(const UTF8String& firstText, int firstNumber, int secondNumber,
                               const Asm::ModelFile& modelFile, const RW::ParamsExportPrc& params,
                               const RW::ParamsPrcWriteHelper& helper, const Artwork3D& artwork,
                               const Annot3D& annotation, signed char flag, const View& view,
                               const UTF8String& secondText, const UTF8String& thirdText) {
    return Call(YkrPDFDocumentUpdateData, GetId(), firstText.c_str(), firstNumber, secondNumber, modelFile.GetId(),
                DataOf(params), CellOf(helper), DataOf(artwork), DataOf(annotation), flag, DataOf(view),
                secondText.c_str(), thirdText.c_str());
}

} // namespace Ykr::PDF
