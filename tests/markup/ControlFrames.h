#pragma once

// Feature control frames in the stand-in, with rows whose primary datums start chains.

#include "support/Sdk.h"

#include <string>

namespace Ykr::Test {

inline YkrHandle SeedFrame(std::vector<YkrHandle> rows) {
    YkrMDFeatureControlFrameData frame;
    frame.RowCount = static_cast<std::uint32_t>(rows.size());
    frame.Rows = rows.data();
    return Seed(frame);
}

inline YkrHandle SeedDatum(std::string label, YkrHandle next = nullptr) {
    YkrMDFCFRowDatumData datum;
    datum.Datum = label.data();
    datum.Next = next;
    return Seed(datum);
}

inline YkrHandle SeedRow(std::string value, YkrHandle primary) {
    YkrMDFCFDrawingRowData row;
    row.Value = value.data();
    row.Primary = primary;
    return Seed(row);
}

/// The labels of a datum and of those that follow it.
inline std::string LabelsFrom(MD::FCF::RowDatum datum) {
    std::string labels;
    for (; datum; datum = datum.GetNext())
        labels += datum.GetDatum().c_str();
    return labels;
}

} // namespace Ykr::Test
