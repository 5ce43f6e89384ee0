#include <Ykr/PDF/DataTable3DViews.h>

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/PDF/Artwork3D.h>
#include <Ykr/PDF/Document.h>

#include "pdf/SceneBindings.h"

#include <vector>

namespace Ykr::PDF {
namespace {

YkrStatus CreateViewsTable(DataTable3DViews& table, const Document& document, const Artwork3D& artwork,
                           const Asm::ModelFile& modelFile, unsigned short value,
                           const YkrPDFTable3DViewsData* description) {
    YkrHandle created = nullptr;
    const YkrStatus status = Call(YkrPDFDataTable3DViewsCreate, document.GetId(), artwork.GetId(), modelFile.GetId(),
                                  value, description, &created);
    if (status == YkrStatusSuccess)
        ShareHandle(table, created);
    return StoreStatus(table, status);
}

} // namespace

YKR_DEFINE_ENTITY(DataTable3DViews)

DataTable3DViews::DataTable3DViews(const Document& document, const Artwork3D& artwork, const Asm::ModelFile& modelFile,
                                   unsigned short value, const DataTable3DViews& description)
    : d(NewNode(ClassInfo())) {
    CreateViewsTable(*this, document, artwork, modelFile, value, DataOf(description));
}

DataTable3DViews::DataTable3DViews(const Document& document, const Artwork3D& artwork, const Asm::ModelFile& modelFile,
                                   unsigned short value)
    : d(NewNode(ClassInfo())) {
    CreateViewsTable(*this, document, artwork, modelFile, value, nullptr);
}

unsigned int DataTable3DViews::GetViewSize() const { return d->ViewSize; }

void DataTable3DViews::SetViewSize(unsigned int count) {
    if (count == d->ViewSize)
        return;
    // Built on the side, so that running out of memory leaves the views as they were.
    DataTable3DViews fresh;
    char empty[] = "";
    const std::vector<char*> labels(count, empty);
    CopyElements(CachedArray<UTF8StringArray>(fresh.d, fresh.d->ViewLabels), labels.data(), count);
    if (HasTable())
        fresh.SetTable(GetTable());
    AdoptData(*this, *DataOf(fresh));
}

int DataTable3DViews::GetViewIndex(unsigned int view) const {
    return CheckedElement(d->ViewIndexes, d->ViewSize, view);
}
void DataTable3DViews::SetViewIndex(unsigned int view, int index) {
    CheckedElement(d->ViewIndexes, d->ViewSize, view) = index;
}

UTF8String DataTable3DViews::GetViewLabel(unsigned int view) const {
    return CheckedElement(d->ViewLabels, d->ViewSize, view);
}
void DataTable3DViews::SetViewLabel(unsigned int view, const UTF8String& label) {
    StoreText(d, CheckedElement(d->ViewLabels, d->ViewSize, view), label.is_null() ? UTF8String() : label);
}

Image DataTable3DViews::GetViewImage(unsigned int view) const {
    return Image(CheckedElement(d->ViewImages, d->ViewSize, view));
}
void DataTable3DViews::SetViewImage(unsigned int view, const Image& image) {
    CheckedElement(d->ViewImages, d->ViewSize, view) = image.GetId();
}

bool DataTable3DViews::HasTable() const { return d->Table != nullptr; }
const DataTable& DataTable3DViews::GetTable() const { return CachedRecord<DataTable>(d, d->Table); }
void DataTable3DViews::SetTable(const DataTable& table) { StoreRecord(d, d->Table, table); }

} // namespace Ykr::PDF
