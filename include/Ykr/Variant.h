#pragma once

#include <Ykr/UTF8String.h>
#include <Ykr/UTF8StringRef.h>

namespace Ykr {

/// The value of an attribute: nothing, an integer, a real, a time or a text. It owns its text.
///
/// The type is fixed when the variant is built, and the `As` accessors do not look at it: use the one that matches.
class YKR_API Variant final {
public:
    /// Numbered as the SDK numbers attribute values. Other values are carried as they are.
    enum Type_t : std::int32_t { None = 0, Int32 = 1, Real = 2, Time = 3, String = 4 };

    Variant();
    /// Zero, or the null text.
    Variant(Type_t type);
    /// An empty text becomes null in the copy.
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    Type_t GetType() const;

    std::int32_t AsInt32() const;
    std::int32_t& AsInt32();
    std::int32_t AsTime() const;
    std::int32_t& AsTime();
    double AsReal() const;
    double& AsReal();
    UTF8String AsString() const;
    UTF8StringRef AsString();

private:
    struct Private;
    Private* d;
};

} // namespace Ykr
