#pragma once

#include <Ykr/PDF/TargetEntitiesArray.h>

#include "runtime/Allocator.h"
#include "runtime/Operations.h"

#include <vector>

namespace Ykr::PDF {

struct TargetEntitiesArray::Private : Detail::Allocated {
    template <class Element> using List = std::vector<Element, Detail::Allocator<Element>>;

    /// Copies the handles that were found for each name; the lists stay their owner's.
    template <class Rows> void Fill(const Rows& rows, const std::uint32_t* lengths) {
        List<TargetEntityArray> filled(rows.size());
        for (std::size_t name = 0; name < rows.size(); ++name)
            CopyElements(filled[name], rows[name].get(), lengths[name]);
        arrays = std::move(filled);
    }

    List<TargetEntityArray> arrays;
    YkrStatus status = YkrStatusSuccess;
};

} // namespace Ykr::PDF
