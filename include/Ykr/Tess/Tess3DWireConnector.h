#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Tess/Base.h>
#include <Ykr/Tess/Tess3DWire.h>

#include <vector>

namespace Ykr::Tess {

/// A wire tessellation, with its points and the lengths of its wires.
class YKR_API Tess3DWireConnector final : public Connector<Tess3DWire> {
public:
    /// Fetches the points of the tessellation, which the connector holds until it is destroyed.
    explicit Tess3DWireConnector(const Tess3DWire& wire);

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;

    /// The x, y and z of each point in turn, in place: the address of the first double (null for none) and the number
    /// of doubles. They live as long as the connector. Gives 0.
    YkrStatus Points(double*& coordinates, unsigned int& count) const;

    /// Appends 0, then the number of points of each wire in turn, as the wire sizes give them: each length is followed
    /// by that many indexes, which are passed over. A last length that claims more indexes than remain is appended all
    /// the same, and ends the list. A tessellation without wire sizes is one wire through all its points, or nothing if
    /// it has none. Gives 0; or -1, and appends nothing, if the tessellation counts wire sizes that it does not give.
    /// Where memory runs out (std::bad_alloc), `runs` holds what it held before.
    YkrStatus Indices(std::vector<int>& runs) const;

private:
    Base base;
};

} // namespace Ykr::Tess
