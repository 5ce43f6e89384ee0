#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Action.h>
#include <Ykr/Sdk/PDFWidgets.h>

namespace Ykr::PDF {

/// An action that changes the rendering style of a 3D annotation.
/// Commit() creates it, ready to be added to a button or a link. Nothing is read back from the SDK.
class YKR_API ActionSetRenderingStyle final : public AbstractEntity {
    YKR_ENTITY(ActionSetRenderingStyle)

public:
    /// A wrapper of the handle, with the default contents.
    const Annot3D& GetAnnot3D() const;
    void SetAnnot3D(const Annot3D& annotation);

    YkrPDFERenderingStyle GetRenderingStyle() const;
    void SetRenderingStyle(YkrPDFERenderingStyle renderingStyle);

    operator Action() const;
};

} // namespace Ykr::PDF
