#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/CoordinateSystem.h>
#include <Ykr/Tess/Base.h>

namespace Ykr::Ri {

/// What all representation items share. To reach the rest, ask Entity::GetEntityType() and build the typed class on the
/// same handle. Commit() changes the existing item and never creates one. The operations pass a null handle on to the
/// SDK, and return its status without storing it.
class YKR_API RepresentationItem final : public AbstractEntity {
    YKR_ENTITY(RepresentationItem)

public:
    const Tess::Base& GetTessBase() const;
    Tess::Base& GetTessBase();
    void SetTessBase(const Tess::Base& tessellation);

    const CoordinateSystem& GetCoordinateSystem() const;
    CoordinateSystem& GetCoordinateSystem();
    void SetCoordinateSystem(const CoordinateSystem& coordinateSystem);

    /// Gives the SDK the structure of `coordinateSystem`, not its handle, and fetches the item again on success.
    /// References from GetTessBase() and GetCoordinateSystem() end, whatever the status.
    YkrStatus EditCoordinateSystem(const CoordinateSystem& coordinateSystem);

    /// Fetches the item again on success. References end as with EditCoordinateSystem().
    YkrStatus ComputeTessellation(const RW::ParamsTessellation& parameters);

    /// GetTessBase() keeps the old handle until the next Fetch().
    YkrStatus ReleaseTessellation();

    YkrStatus ComputeBoundingBox(BoundingBox& box) const;

    /// `copy` is replaced whatever the status.
    YkrStatus DeepCopy(RepresentationItem& copy) const;

    YkrStatus Draw(const Misc::CascadedAttributes& attributes);

    /// @name Exports
    /// `value` goes to the SDK as it is. A buffer releases the chain that it held when it is given a new one.
    /// @{
    YkrStatus ExportToAcisBuffer(ChainedBuffer& buffer, double value);
    YkrStatus ExportToParasolidBuffer(ChainedBuffer& buffer, double value);
    YkrStatus ExportToParasolidFile(const UTF8String& path, double value);
    /// @}

    /// Removes hidden lines. `results` is replaced whatever the status. Its elements have no handle, and the records
    /// live in them alone: they end when the array is resized or assigned to.
    static YkrStatus ComputeOrthoHLR(const RepresentationItemArray& items, const DoubleArray& values,
                                     const HLR::ViewPlane& plane, HLR::RepresentationItemArray& results);

    /// Both results end with the size that the SDK gave, whatever the status. `first` is emptied first; `second` takes
    /// the SDK's second list if it gives one, and otherwise keeps its handles in the slots that remain.
    static YkrStatus CutWithMultiPlanarSections(const RepresentationItemArray& items, const DoubleArray& values,
                                                const MultiPlanarSection& cut, RepresentationItemArray& first,
                                                RepresentationItemArray& second);
};

} // namespace Ykr::Ri
