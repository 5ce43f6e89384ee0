#pragma once

#include "support/Sdk.h"

namespace Ykr::Test {

/// A bill of materials of the sample model, as the stand-in lends it: three rows, each with the identifier of one node.
struct Bom {
    Bom() {
        EXPECT_EQ(document.StreamCreateFromModelFileAsPRC(model, RW::ParamsExportPrc(), stream, helper), 0);
        EXPECT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(model, helper, 0, rows, references), YkrStatusSuccess);
        EXPECT_EQ(rows.size(), 3);
    }

    PDF::Document document{SeedEntity()};
    const Asm::ModelFile model = Asm::ModelFile::Load(StandIn::kSampleModelName);
    RW::ParamsPrcWriteHelper helper;
    PDF::Stream3D stream;
    PDF::Bom::ElementInfoArray rows;
    PDF::NodesReferencesArray references;
};

/// What both lists of a bill of materials show, row by row.
inline std::vector<std::string> RowsOf(const Bom& bom) {
    std::vector<std::string> rows;
    for (int row = 0; row < bom.rows.size(); ++row) {
        const UTF8String name = bom.rows[row].GetName();
        std::string line =
            std::string(name.is_null() ? "null" : name.c_str()) + " " + std::to_string(bom.rows[row].GetLevel());
        if (row < bom.references.size()) {
            const UTF8StringArray& nodes = bom.references[row].GetUUIDsForNodes();
            for (unsigned int node = 0; node < nodes.size(); ++node)
                line += std::string(" ") + UTF8String(nodes[node]).c_str();
        }
        rows.push_back(line);
    }
    if (bom.references.size() != bom.rows.size())
        rows.push_back(std::to_string(bom.references.size()) + " references");
    return rows;
}

} // namespace Ykr::Test
