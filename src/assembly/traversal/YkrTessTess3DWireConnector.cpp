#include <Ykr/Tess/Tess3DWireConnector.h>

#include "assembly/traversal/IndexDecoder.h"
#include "assembly/traversal/Walk.h"
#include "runtime/Accessors.h"
#include "runtime/Appends.h"

#include <array>

namespace Ykr::Tess {
namespace {

/// Each run is its length, then that many indexes, which are passed over unread.
void AppendRuns(const UnsignedLongArray& sizes, std::vector<int>& runs) {
    runs.push_back(0);
    // The cursor is wide enough never to wrap, so a length near 2^32 ends the loop.
    for (std::uint64_t cursor = 0; cursor < sizes.size();) {
        const unsigned int length = sizes[static_cast<unsigned int>(cursor)];
        runs.push_back(static_cast<int>(length));
        cursor += std::uint64_t{length} + 1;
    }
}

/// A wire through every point, if there are any.
void AppendOneRun(unsigned int coordinates, std::vector<int>& runs) {
    if (coordinates == 0)
        return;
    runs.push_back(0);
    runs.push_back(static_cast<int>(coordinates / 3));
}

} // namespace

Tess3DWireConnector::Tess3DWireConnector(const Tess3DWire& wire) : Connector(wire), base(wire.GetId()) {}

YkrStatus Tess3DWireConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (const YkrStatus status = visitor->Enter(*this, options))
        return status;
    return visitor->Leave(*this, options);
}

YkrStatus Tess3DWireConnector::Points(double*& coordinates, unsigned int& count) const {
    coordinates = ElementsOf(base.GetCoords());
    count = base.GetCoords().size();
    return YkrStatusSuccess;
}

YkrStatus Tess3DWireConnector::Indices(std::vector<int>& runs) const {
    const UnsignedLongArray& sizes = GetEntity().GetSizesWires();
    if (LacksElements(sizes))
        return Detail::kUndecodable;
    Detail::AppendAllOrNothing(std::array{&runs}, [&](auto& callers) {
        if (sizes.size() == 0)
            AppendOneRun(base.GetCoords().size(), callers.ToAppendTo(0));
        else
            AppendRuns(sizes, callers.ToAppendTo(0));
    });
    return YkrStatusSuccess;
}

} // namespace Ykr::Tess
