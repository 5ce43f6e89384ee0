#pragma once

#include <Ykr/Asm/Filter.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/Block.h>
#include <Ykr/Drawing/ClipFrame.h>
#include <Ykr/Mkp/View.h>
#include <Ykr/Sdk/Drawing.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Drawing {

/// One projection of the model, placed on a sheet. Commit() creates it, and is refused once there is a handle.
class YKR_API View final : public AbstractEntity {
    YKR_ENTITY(View)

public:
    YkrEDrawingViewType GetType() const;
    void SetType(YkrEDrawingViewType type);

    const ClipFrame& GetClipFrame() const;
    ClipFrame& GetClipFrame();
    void SetClipFrame(const ClipFrame& clipFrame);

    const Vector2d& GetOriginOnSheet() const;
    Vector2d& GetOriginOnSheet();
    void SetOriginOnSheet(const Vector2d& origin);

    const Vector2d& GetOffsetLocation() const;
    Vector2d& GetOffsetLocation();
    void SetOffsetLocation(const Vector2d& offset);

    double GetScale() const;
    void SetScale(double scale);

    double GetAngle() const;
    void SetAngle(double angle);

    /// The files that the view was made from. To change them, write through this array.
    const UTF8StringArray& GetSrcFilesNames() const;
    UTF8StringArray& GetSrcFilesNames();

    /// One block, despite the name.
    const Block& GetLocalBlocks() const;
    Block& GetLocalBlocks();
    void SetLocalBlocks(const Block& block);

    const BlockArray& GetDrwBlocks() const;
    BlockArray& GetDrwBlocks();
    void SetDrwBlocks(const BlockArray& blocks);

    const Mkp::View& GetBaseView() const;
    Mkp::View& GetBaseView();
    void SetBaseView(const Mkp::View& view);

    const Asm::Filter& GetFilter() const;
    Asm::Filter& GetFilter();
    void SetFilter(const Asm::Filter& filter);
};

} // namespace Ykr::Drawing
