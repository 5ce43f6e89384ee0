#include <Ykr/Variant.h>

#include "runtime/Allocator.h"
#include "runtime/TextKeeper.h"

#include <utility>

namespace Ykr {

/// The text stands apart from the numbers, so that using the wrong accessor can neither crash nor leak. The views of
/// its text keep it, ended, until the last of them goes.
struct Variant::Private : Detail::Allocated, Detail::TextKeeper {
    Private() noexcept {
        release = [](Detail::TextKeeper& keeper) noexcept { delete static_cast<Private*>(&keeper); };
    }

    union {
        double real;
        std::int32_t integer;
    } number{};
    char* text = nullptr;
    Type_t type = None;
};

Variant::Variant() : Variant(None) {}

Variant::Variant(Type_t type) : d(new Private) { d->type = type; }

Variant::Variant(const Variant& other) : Variant(other.GetType()) {
    d->number = other.d->number;
    CopyCString(d->text, other.d->text);
}

Variant::Variant(Variant&& other) noexcept : d(std::exchange(other.d, nullptr)) {}

/// Into this variant's own text field, so that a view of it handed out before stays on it. The new text is made before
/// the old one goes.
Variant& Variant::operator=(const Variant& other) {
    if (!d)
        return *this = Variant(other); // Moved from.
    if (this == &other)
        return *this;
    char* text = nullptr;
    CopyCString(text, other.d->text);
    Free(std::exchange(d->text, text));
    d->number = other.d->number;
    d->type = other.d->type;
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    std::swap(d, other.d);
    return *this;
}

Variant::~Variant() {
    if (!d)
        return;
    Free(std::exchange(d->text, nullptr));
    Detail::EndTextKeeper(*d);
}

Variant::Type_t Variant::GetType() const { return d->type; }

std::int32_t Variant::AsInt32() const { return d->number.integer; }
std::int32_t& Variant::AsInt32() { return d->number.integer; }
std::int32_t Variant::AsTime() const { return d->number.integer; }
std::int32_t& Variant::AsTime() { return d->number.integer; }
double Variant::AsReal() const { return d->number.real; }
double& Variant::AsReal() { return d->number.real; }
UTF8String Variant::AsString() const { return d->text; }
UTF8StringRef Variant::AsString() { return KeptTextView(d->text, *d); }

} // namespace Ykr
