#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/MapIndex.h>

namespace Ykr::PDF {

/// A link between a source and a target data table through pairs of indexes. It is held locally and handed to the
/// document by Create(), as often as wanted; no handle is kept.
///
/// A copy keeps the document; an assignment keeps the target's own.
class YKR_API DataRelationship final {
    YKR_VALUE_MEMBERS(DataRelationship)

public:
    explicit DataRelationship(const Document& document);

    const MapIndexArray& GetMapIndex() const;
    MapIndexArray& GetMapIndex();
    void SetMapIndex(const MapIndexArray& indexes);
    /// Sets the pair at `index`, and returns 0. @throws std::out_of_range
    int SetMapIndexes(int index, int first, int second);

    /// Wrappers of the handles, with the default contents.
    const DataTable& GetSource() const;
    void SetSource(const DataTable& table);
    const DataTable& GetTarget() const;
    void SetTarget(const DataTable& table);

    YkrStatus Create() const;
};

} // namespace Ykr::PDF
