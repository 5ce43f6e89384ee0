#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// A named group of content that is shown or hidden as one. Built on a handle, it reads its name and visibility.
/// Commit() creates it in its document, and is refused once there is a handle.
class YKR_API Layer final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Layer)

public:
    explicit Layer(const Document& document);

    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    YkrBool GetIsVisible() const;
    void SetIsVisible(signed char visible);

    /// The same as Image::SetLayer().
    YkrStatus InsertImage(const Image& image);

    /// Both must have been committed.
    YkrStatus InsertField(const Widget& field);
};

} // namespace Ykr::PDF
