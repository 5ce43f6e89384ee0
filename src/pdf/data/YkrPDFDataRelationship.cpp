#include <Ykr/PDF/DataRelationship.h>

#include <Ykr/PDF/Document.h>

#include "pdf/SceneBindings.h"

#include <stdexcept>

namespace Ykr::PDF {

YKR_DEFINE_VALUE_MEMBERS(DataRelationship)

DataRelationship::DataRelationship(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

const MapIndexArray& DataRelationship::GetMapIndex() const { return CachedArray<MapIndexArray>(d, d->MapIndexes); }
MapIndexArray& DataRelationship::GetMapIndex() { return CachedArray<MapIndexArray>(d, d->MapIndexes); }
void DataRelationship::SetMapIndex(const MapIndexArray& indexes) { StoreArray(d, d->MapIndexes, indexes); }

int DataRelationship::SetMapIndexes(int index, int first, int second) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= d->MapIndexCount || !d->MapIndexes)
        throw std::out_of_range("out of range");
    YkrPDFMapIndexData& pair = d->MapIndexes[index];
    pair.Indexes[0] = first;
    pair.Indexes[1] = second;
    return 0;
}

const DataTable& DataRelationship::GetSource() const { return CachedEntity<DataTable>(d, d->Source); }
void DataRelationship::SetSource(const DataTable& table) { StoreHandle(d, d->Source, table); }

const DataTable& DataRelationship::GetTarget() const { return CachedEntity<DataTable>(d, d->Target); }
void DataRelationship::SetTarget(const DataTable& table) { StoreHandle(d, d->Target, table); }

YkrStatus DataRelationship::Create() const { return Call(YkrPDFDataRelationshipCreate, OwnerOf(*this), DataOf(*this)); }

} // namespace Ykr::PDF
