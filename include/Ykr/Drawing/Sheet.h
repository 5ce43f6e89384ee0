#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/Block.h>
#include <Ykr/Drawing/SheetFormat.h>
#include <Ykr/Drawing/View.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Drawing {

/// One page of a drawing, with the blocks and views on it. Commit() creates it, and is refused once there is a handle.
class YKR_API Sheet final : public AbstractEntity {
    YKR_ENTITY(Sheet)

public:
    const SheetFormat& GetFormat() const;
    SheetFormat& GetFormat();
    void SetFormat(const SheetFormat& format);

    const Vector2d& GetSize() const;
    Vector2d& GetSize();
    void SetSize(const Vector2d& size);

    const Vector2d& GetRefPoint() const;
    Vector2d& GetRefPoint();
    void SetRefPoint(const Vector2d& point);

    double GetScale() const;
    void SetScale(double scale);

    YkrBool GetDrawFrame() const;
    void SetDrawFrame(signed char drawFrame);

    unsigned short GetStyle() const;
    void SetStyle(unsigned short style);

    unsigned short GetBackgroundStyle() const;
    void SetBackgroundStyle(unsigned short style);

    /// One block, despite the name.
    const Block& GetBackgroundBlocks() const;
    Block& GetBackgroundBlocks();
    void SetBackgroundBlocks(const Block& block);

    const BlockArray& GetDrwBlocks() const;
    BlockArray& GetDrwBlocks();
    void SetDrwBlocks(const BlockArray& blocks);

    const ViewArray& GetDrwViews() const;
    ViewArray& GetDrwViews();
    void SetDrwViews(const ViewArray& views);
};

} // namespace Ykr::Drawing
