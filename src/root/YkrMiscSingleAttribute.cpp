#include <Ykr/Misc/SingleAttribute.h>

#include "root/Bindings.h"

#include <cstring>

namespace Ykr::Misc {
namespace {

template <class Number> void ReadNumber(const void* datum, Number& number) {
    std::memcpy(&number, datum, sizeof number);
}

template <class Number> void* NewNumber(Number number) {
    return std::memcpy(Allocate(sizeof number), &number, sizeof number);
}

/// Fills a variant from a buffer of the variant's type.
void ReadDatum(const void* datum, Variant& value) {
    switch (value.GetType()) {
    case Variant::Int32:
        return ReadNumber(datum, value.AsInt32());
    case Variant::Real:
        return ReadNumber(datum, value.AsReal());
    case Variant::Time:
        return ReadNumber(datum, value.AsTime());
    case Variant::String:
        value.AsString() = static_cast<const char*>(datum);
        return;
    case Variant::None:
        return;
    }
}

/// A buffer with a copy of the value; null if there is nothing to hold.
void* NewDatum(const Variant& value) {
    switch (value.GetType()) {
    case Variant::Int32:
        return NewNumber(value.AsInt32());
    case Variant::Real:
        return NewNumber(value.AsReal());
    case Variant::Time:
        return NewNumber(value.AsTime());
    case Variant::String: {
        char* text = nullptr;
        CopyCString(text, value.AsString().c_str());
        return text;
    }
    case Variant::None:
        break;
    }
    return nullptr;
}

} // namespace

YKR_DEFINE_VALUE(SingleAttribute)

signed char SingleAttribute::GetTitleIsInt() const { return d->TitleIsInt; }
void SingleAttribute::SetTitleIsInt(signed char titleIsInt) { d->TitleIsInt = ToFlag(titleIsInt); }

UTF8String SingleAttribute::GetTitle() const { return d->Title; }
void SingleAttribute::SetTitle(const UTF8String& title) { StoreText(d, d->Title, title); }

Variant SingleAttribute::GetAttributeData() const {
    Variant value(static_cast<Variant::Type_t>(d->AttributeDataType));
    if (d->AttributeData)
        ReadDatum(d->AttributeData, value);
    return value;
}

void SingleAttribute::SetAttributeData(Variant value) {
    void*& field = Writable(d, d->AttributeData);
    void* const datum = NewDatum(value);
    if (YkrAttributeDataSize(static_cast<std::uint32_t>(d->AttributeDataType)) != 0)
        Free(field);
    field = datum;
    d->AttributeDataType = static_cast<YkrEAttributeDataType>(value.GetType());
}

unsigned short SingleAttribute::GetUnit() const { return d->Unit; }
void SingleAttribute::SetUnit(unsigned short unit) { d->Unit = unit; }

} // namespace Ykr::Misc
