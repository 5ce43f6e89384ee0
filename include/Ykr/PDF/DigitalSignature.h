#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// The box of a form in which a signature is to be placed.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API DigitalSignature final : public AbstractEntity, public WidgetAccessors<DigitalSignature> {
    YKR_ENTITY_MEMBERS(DigitalSignature)

public:
    explicit DigitalSignature(const Document& document);

    operator Field() const;
};

} // namespace Ykr::PDF
