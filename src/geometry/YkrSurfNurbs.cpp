/*
 * Exposes the data of a NURBS surface and keeps its grids of control points and weights
 * consistent. Both grids are flat arrays stored row by row, with v running fastest, and share the
 * sizes in the record. A surface is rational exactly when its weight pointer is not null. Cell
 * accessors check their indices first, and SetControlPointsSize replaces both grids and then the
 * sizes, in that order.
 */
#include <Ykr/Surf/Nurbs.h>

#include <Ykr/Error.h>
#include <Ykr/Surf/Base.h>

#include "geometry/Bindings.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace Ykr::Surf {
namespace {

// Equal weights of 1 give the same shape as no weights at all, so new cells do not distort a
// rational surface and a non-rational one can report this value.
constexpr double kNeutralWeight = 1.0;

// Without control points the u size is passed as 0, so that no u counts as being inside the grid,
// even if the record still holds sizes.
std::size_t GridIndex(const YkrSurfNurbsData& surface, std::uint32_t u, std::uint32_t v) {
    return CheckedCell(u, surface.ControlPoints ? surface.ControlPointsUSize : 0, v, surface.ControlPointsVSize);
}

/// A grid of the new size with the cells that fit from `old`, one of the surface's grids, and `filler` elsewhere.
/// Even an empty one is not null, so that a rational surface stays rational.
template <class Cell>
Detail::ElementBlock ResizedGrid(const YkrSurfNurbsData& surface, const Cell* old, std::size_t uSize, std::size_t vSize,
                                 const Cell& filler) {
    const Detail::Layout& layout = Detail::LayoutOf<Cell>();
    if (uSize == 0 || vSize == 0)
        return {layout, Allocate(0), 0};

    auto grid = Detail::ElementBlock::Defaults(layout, uSize * vSize);
    auto* const cells = static_cast<Cell*>(grid.Data());
    // The filler goes in first and the kept cells overwrite it afterwards; the other order would
    // wipe them out.
    std::fill_n(cells, grid.Length(), filler);

    // A null `old` keeps no rows, so the copy loop never touches the pointer.
    const std::size_t keptRows = old ? std::min<std::size_t>(uSize, surface.ControlPointsUSize) : 0;
    const std::size_t keptColumns = std::min<std::size_t>(vSize, surface.ControlPointsVSize);
    // Old and new rows start at different strides, so each row is copied by itself. Going from 2 x
    // 3 to 3 x 2 keeps two rows of two cells: old cells 0, 1, 3, 4 land in 0, 1, 2, 3, and cells 4
    // and 5 keep the filler.
    for (std::size_t u = 0; u < keptRows; ++u)
        std::copy_n(old + u * surface.ControlPointsVSize, keptColumns, cells + u * vSize);
    return grid;
}

} // namespace

YKR_DEFINE_ENTITY(Nurbs)

Nurbs Nurbs::FromBase(const Base& surface, double tolerance, signed char flag) {
    Nurbs nurbs;
    // GetAsNurbs fills `nurbs` while the argument is evaluated, and the status is recorded on it
    // afterwards. The object is returned on failure too, so callers check its status.
    StoreStatus(nurbs, surface.GetAsNurbs(tolerance, flag, nurbs));
    return nurbs;
}

YkrEKnotType Nurbs::GetKnotType() const { return d->KnotType; }
void Nurbs::SetKnotType(YkrEKnotType type) { d->KnotType = type; }

YkrEBSplineSurfaceForm Nurbs::GetSurfaceForm() const { return d->SurfaceForm; }
void Nurbs::SetSurfaceForm(YkrEBSplineSurfaceForm form) { d->SurfaceForm = form; }

unsigned int Nurbs::GetUDegree() const { return d->UDegree; }
// Only the degree changes; knots and control points have to be brought into line separately.
void Nurbs::SetUDegree(unsigned int degree) { d->UDegree = degree; }

unsigned int Nurbs::GetVDegree() const { return d->VDegree; }
void Nurbs::SetVDegree(unsigned int degree) { d->VDegree = degree; }

const DoubleArray& Nurbs::GetUKnots() const { return CachedArray<DoubleArray>(d, d->UKnots); }
DoubleArray& Nurbs::GetUKnots() { return CachedArray<DoubleArray>(d, d->UKnots); }

const DoubleArray& Nurbs::GetVKnots() const { return CachedArray<DoubleArray>(d, d->VKnots); }
DoubleArray& Nurbs::GetVKnots() { return CachedArray<DoubleArray>(d, d->VKnots); }

unsigned int Nurbs::GetControlPointsUSize() const { return d->ControlPointsUSize; }
unsigned int Nurbs::GetControlPointsVSize() const { return d->ControlPointsVSize; }
unsigned int Nurbs::GetControlPointsSize() const {
    // Multiplied in 64 bits, then capped. With 65536 x 65536 a 32-bit product would wrap to 0,
    // whereas this gives UINT_MAX.
    const std::uint64_t size = std::uint64_t{d->ControlPointsUSize} * d->ControlPointsVSize;
    return static_cast<unsigned int>(std::min<std::uint64_t>(size, UINT_MAX));
}

// Keeps the cells that lie inside both the old and the new size. Equal sizes return early and
// leave the grids untouched. The knots are not adjusted, so they have to be set to match. Although
// the method is const, it changes the record behind `d`.
void Nurbs::SetControlPointsSize(unsigned int uSize, unsigned int vSize) const {
    if (uSize == d->ControlPointsUSize && vSize == d->ControlPointsVSize)
        return;
    // Both arrays go through Writable before their pointers are taken, because the old blocks are
    // freed further down.
    Writable(d, d->ControlPoints);
    Writable(d, d->Weights);
    YkrSurfNurbsData& surface = *DataOf(*this);

    // Both new grids are finished before the surface is changed, so if building one throws, the
    // old points, weights and sizes are still in place together.
    auto points = ResizedGrid(surface, surface.ControlPoints, uSize, vSize, Detail::kDefaultOf<YkrVector3dData>);
    // Stays empty for a non-rational surface, whose weight pointer then remains null.
    std::optional<Detail::ElementBlock> weights;
    if (IsRational())
        weights = ResizedGrid(surface, surface.Weights, uSize, vSize, kNeutralWeight);
    Detail::DropCells(*d.Get()); // The views of points go on with copies of the points as they stood.
    // Release gives up the block's ownership, and the exchange puts the new pointer in the record
    // before the old array is freed, so the field never points to freed memory.
    if (weights)
        Free(std::exchange(surface.Weights, static_cast<double*>(weights->Release())));
    Free(std::exchange(surface.ControlPoints, static_cast<YkrVector3dData*>(points.Release())));
    // The sizes change last: ResizedGrid reads the old ones, and uses the old v size as the stride
    // of the old rows.
    surface.ControlPointsUSize = uSize;
    surface.ControlPointsVSize = vSize;
}

// Tests the pointer, not the number of weights, so a surface resized to 0 x 0 remains rational.
bool Nurbs::IsRational() const { return d->Weights != nullptr; }

Vector3d Nurbs::GetControlPoint(unsigned int u, unsigned int v) const {
    // The index is worked out first, so the check comes before the grid is touched.
    const std::size_t index = GridIndex(*DataOf(*this), u, v);
    return CellOf<Vector3d>(d, d->ControlPoints, index);
}

void Nurbs::SetControlPoint(unsigned int u, unsigned int v, const Vector3d& point) {
    const std::size_t index = GridIndex(*DataOf(*this), u, v);
    // Copies the coordinates into the cell; later changes to `point` do not reach the surface.
    d->ControlPoints[index] = *DataOf(point);
}

double Nurbs::GetWeight(unsigned int u, unsigned int v) const {
    const std::size_t index = GridIndex(*DataOf(*this), u, v);
    // A non-rational surface answers 1.0 for cells inside the grid. The index above is checked in
    // that case as well.
    return IsRational() ? d->Weights[index] : kNeutralWeight;
}

void Nurbs::SetWeight(unsigned int u, unsigned int v, double weight) {
    const std::size_t index = GridIndex(*DataOf(*this), u, v);
    // Setting a single weight does not make a surface rational, because there is no weight grid to
    // write to. The index check runs before this one, so a bad index is dealt with first.
    if (!IsRational())
        throw Error(YkrStatusAbsent);
    d->Weights[index] = weight;
}

} // namespace Ykr::Surf
