/*
 * Reads and writes the record of one drawing sheet. Scalars go straight to their field, vectors
 * through the record helpers, linked entities through handles and lists through the array helpers.
 * The const and non-const getters of a property call the same helper on the same field, so a
 * change to one has to be made to the other.
 */
#include <Ykr/Drawing/Sheet.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Sheet)

const SheetFormat& Sheet::GetFormat() const { return CachedEntity<SheetFormat>(d, d->Format); }
SheetFormat& Sheet::GetFormat() { return CachedEntity<SheetFormat>(d, d->Format); }
void Sheet::SetFormat(const SheetFormat& format) { StoreHandle(d, d->Format, format); }

const Vector2d& Sheet::GetSize() const { return CachedRecord<Vector2d>(d, d->Size); }
Vector2d& Sheet::GetSize() { return CachedRecord<Vector2d>(d, d->Size); }
void Sheet::SetSize(const Vector2d& size) { StoreRecord(d, d->Size, size); }

const Vector2d& Sheet::GetRefPoint() const { return CachedRecord<Vector2d>(d, d->RefPoint); }
Vector2d& Sheet::GetRefPoint() { return CachedRecord<Vector2d>(d, d->RefPoint); }
void Sheet::SetRefPoint(const Vector2d& point) { StoreRecord(d, d->RefPoint, point); }

double Sheet::GetScale() const { return d->Scale; }
// Kept as given: zero and negative scales are not refused here.
void Sheet::SetScale(double scale) { d->Scale = scale; }

YkrBool Sheet::GetDrawFrame() const { return d->DrawFrame; }
// The caller's byte goes through ToFlag before it reaches the record, and GetDrawFrame returns the
// field as it stands.
void Sheet::SetDrawFrame(signed char drawFrame) { d->DrawFrame = ToFlag(drawFrame); }

unsigned short Sheet::GetStyle() const { return d->Style; }
// The parameter is 16 bits wide, so a larger number is narrowed before it arrives: 65537 becomes
// 1.
void Sheet::SetStyle(unsigned short style) { d->Style = style; }

unsigned short Sheet::GetBackgroundStyle() const { return d->BackgroundStyle; }
void Sheet::SetBackgroundStyle(unsigned short style) { d->BackgroundStyle = style; }

// One Block despite the plural name, reached through a single handle field. The sheet's list of
// blocks is the separate GetDrwBlocks.
const Block& Sheet::GetBackgroundBlocks() const { return CachedEntity<Block>(d, d->BackgroundBlock); }
Block& Sheet::GetBackgroundBlocks() { return CachedEntity<Block>(d, d->BackgroundBlock); }
void Sheet::SetBackgroundBlocks(const Block& block) { StoreHandle(d, d->BackgroundBlock, block); }

const BlockArray& Sheet::GetDrwBlocks() const { return CachedArray<BlockArray>(d, d->Blocks); }
BlockArray& Sheet::GetDrwBlocks() { return CachedArray<BlockArray>(d, d->Blocks); }
void Sheet::SetDrwBlocks(const BlockArray& blocks) { StoreArray(d, d->Blocks, blocks); }

const ViewArray& Sheet::GetDrwViews() const { return CachedArray<ViewArray>(d, d->Views); }
ViewArray& Sheet::GetDrwViews() { return CachedArray<ViewArray>(d, d->Views); }
void Sheet::SetDrwViews(const ViewArray& views) { StoreArray(d, d->Views, views); }

} // namespace Ykr::Drawing
