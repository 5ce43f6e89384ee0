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

/// Gives a list back early, as it was lent. On success the array is left empty, so that it gives nothing back when it
/// goes. Elements that are not the SDK's, such as those of a list that went back when it was resized, are freed here.
template <class Array, class Release> YkrStatus GiveBack(const Array& list, Release release) {
    if (!HoldsList(list)) {
        PrivateOf(list).Resize(0);
        return YkrStatusSuccess;
    }
    Detail::ArrayNode& array = Detail::NodeIn(PrivateOf(list));
    std::vector<char> lentCells;
    Detail::ReadyListToGoBack(array, lentCells);
    auto* lent = static_cast<Detail::RawOf<Array>*>(Detail::LentElementsOf(array));
    const YkrStatus status = Call(release, list.size(), &lent);
    if (status == YkrStatusSuccess)
        Detail::ForgetListGivenBack(array, lentCells);
    return status;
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
    HandOver(rows, elements);
    HandOver(rowReferences, references);
    return status;
}

YkrStatus ElementInfo::FreeBOMInfo(const ElementInfoArray& elements, const NodesReferencesArray& references) {
    const YkrStatus status = GiveBack(elements, YkrPDFFreeBOMInfoElementInfo);
    return status == YkrStatusSuccess ? GiveBack(references, YkrPDFFreeBOMInfoNodesReferences) : status;
}

} // namespace Ykr::PDF::Bom
