#include <Ykr/PDF/Bom/ElementInfo.h>

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF::Bom {
namespace {

/// A list that FreeBOMInfo() gave back already is empty, and goes back no more.
void ReleaseBomElements(std::int32_t* count, YkrPDFBomElementInfoData** elements) {
    if (*elements)
        Call(YkrPDFFreeBOMInfoElementInfo, *count, elements);
}

void ReleaseBomReferences(std::int32_t* count, YkrPDF3DNodesReferencesData** references) {
    if (*references)
        Call(YkrPDFFreeBOMInfoNodesReferences, *count, references);
}

} // namespace

YKR_DEFINE_VALUE(ElementInfo)

UTF8String ElementInfo::GetName() const { return d->Name; }
void ElementInfo::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

int ElementInfo::GetLevel() const { return d->Level; }
void ElementInfo::SetLevel(int level) { d->Level = level; }

YkrStatus ElementInfo::GetBOMInfo(const Asm::ModelFile& modelFile, const RW::ParamsPrcWriteHelper& helper,
                                  signed char flag, ElementInfoArray& elements, NodesReferencesArray& references) {
    ElementInfoArray rows;
    NodesReferencesArray rowReferences;
    std::int32_t count = 0; // One for both lists.
    const YkrStatus status = Call(YkrPDFGetBOMInfo, modelFile.GetId(), helper.GetId(), flag, &count,
                                  ElementsCellOf(rows), ElementsCellOf(rowReferences));
    *CountCellOf(rows) = *ElementsCellOf(rows) ? count : 0;
    *CountCellOf(rowReferences) = *ElementsCellOf(rowReferences) ? count : 0;
    ReleaseThrough<ReleaseBomElements>(rows);
    ReleaseThrough<ReleaseBomReferences>(rowReferences);
    HandOverTogether(rows, elements, rowReferences, references); // The two lists belong together.
    return status;
}

YkrStatus ElementInfo::FreeBOMInfo(const ElementInfoArray& elements, const NodesReferencesArray& references) {
    return GiveListsBack<YkrPDFFreeBOMInfoElementInfo, YkrPDFFreeBOMInfoNodesReferences>(elements, references);
}

} // namespace Ykr::PDF::Bom
