#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Tess {

/// The drawing codes and texts of a markup or a vector picture pattern. Commit() creates it; its coordinates are read
/// and written through a Tess::Base on the same handle.
class YKR_API Markup final : public AbstractEntity {
    YKR_ENTITY(Markup)

public:
    const UnsignedLongArray& GetCodes() const;
    UnsignedLongArray& GetCodes();

    const UTF8StringArray& GetTexts() const;
    UTF8StringArray& GetTexts();

    UTF8String GetLabel() const;
    void SetLabel(const UTF8String& label);

    unsigned char GetBehaviour() const;
    void SetBehaviour(unsigned char behaviour);
};

} // namespace Ykr::Tess
