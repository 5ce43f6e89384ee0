/*
 * Reads and writes the record of one drawing view: its type, placement, scale and angle, the
 * blocks it holds and the entities it refers to. Numbers and the type are plain fields, while the
 * clip frame, local block, base view and filter are handles handed out as wrappers. Setters touch
 * their own field alone, so related properties have to be kept in step by the caller.
 */
#include <Ykr/Drawing/View.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(View)

YkrEDrawingViewType View::GetType() const { return d->Type; }
void View::SetType(YkrEDrawingViewType type) { d->Type = type; }

const ClipFrame& View::GetClipFrame() const { return CachedEntity<ClipFrame>(d, d->ClipFrame); }
ClipFrame& View::GetClipFrame() { return CachedEntity<ClipFrame>(d, d->ClipFrame); }
void View::SetClipFrame(const ClipFrame& clipFrame) { StoreHandle(d, d->ClipFrame, clipFrame); }

const Vector2d& View::GetOriginOnSheet() const { return CachedRecord<Vector2d>(d, d->OriginOnSheet); }
Vector2d& View::GetOriginOnSheet() { return CachedRecord<Vector2d>(d, d->OriginOnSheet); }
void View::SetOriginOnSheet(const Vector2d& origin) { StoreRecord(d, d->OriginOnSheet, origin); }

// A field apart from the origin on the sheet: setting one does not move the other.
const Vector2d& View::GetOffsetLocation() const { return CachedRecord<Vector2d>(d, d->OffsetLocation); }
Vector2d& View::GetOffsetLocation() { return CachedRecord<Vector2d>(d, d->OffsetLocation); }
void View::SetOffsetLocation(const Vector2d& offset) { StoreRecord(d, d->OffsetLocation, offset); }

double View::GetScale() const { return d->Scale; }
void View::SetScale(double scale) { d->Scale = scale; }

double View::GetAngle() const { return d->Angle; }
// Kept as given, neither reduced to one turn nor converted between units.
void View::SetAngle(double angle) { d->Angle = angle; }

// No setter goes with this list, so a caller that wants to edit it starts from the non-const
// overload.
const UTF8StringArray& View::GetSrcFilesNames() const { return CachedArray<UTF8StringArray>(d, d->SourceFileNames); }
UTF8StringArray& View::GetSrcFilesNames() { return CachedArray<UTF8StringArray>(d, d->SourceFileNames); }

// One Block from a single handle, although the name is plural; GetDrwBlocks gives the view's list.
const Block& View::GetLocalBlocks() const { return CachedEntity<Block>(d, d->LocalBlock); }
Block& View::GetLocalBlocks() { return CachedEntity<Block>(d, d->LocalBlock); }
void View::SetLocalBlocks(const Block& block) { StoreHandle(d, d->LocalBlock, block); }

const BlockArray& View::GetDrwBlocks() const { return CachedArray<BlockArray>(d, d->Blocks); }
BlockArray& View::GetDrwBlocks() { return CachedArray<BlockArray>(d, d->Blocks); }
void View::SetDrwBlocks(const BlockArray& blocks) { StoreArray(d, d->Blocks, blocks); }

// The qualifier is needed here: inside this namespace plain `View` names the drawing view, which
// is another type with another binding.
const Mkp::View& View::GetBaseView() const { return CachedEntity<Mkp::View>(d, d->BaseView); }
Mkp::View& View::GetBaseView() { return CachedEntity<Mkp::View>(d, d->BaseView); }
void View::SetBaseView(const Mkp::View& view) { StoreHandle(d, d->BaseView, view); }

const Asm::Filter& View::GetFilter() const { return CachedEntity<Asm::Filter>(d, d->Filter); }
Asm::Filter& View::GetFilter() { return CachedEntity<Asm::Filter>(d, d->Filter); }
void View::SetFilter(const Asm::Filter& filter) { StoreHandle(d, d->Filter, filter); }

} // namespace Ykr::Drawing
