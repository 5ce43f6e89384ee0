#pragma once

#include <Ykr/PDF/TargetEntitiesArray.h>

#include "runtime/Operations.h"

#include <vector>

namespace Ykr::PDF {

struct TargetEntitiesArray::Private {
    /// Copies the handles that were found for each name; the lists stay their owner's.
    template <class Rows> void Fill(const Rows& rows, const std::uint32_t* lengths) {
        std::vector<TargetEntityArray> filled(rows.size());
        for (std::size_t name = 0; name < rows.size(); ++name)
            CopyElements(filled[name], rows[name].get(), lengths[name]);
        arrays = std::move(filled);
    }

    std::vector<TargetEntityArray> arrays;
    YkrStatus status = YkrStatusSuccess;
};

} // namespace Ykr::PDF
