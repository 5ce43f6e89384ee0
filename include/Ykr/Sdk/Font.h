#pragma once

#include <Ykr/Sdk/Core.h>

enum YkrECharSet : std::int32_t {};

struct YkrFontData {
    std::uint16_t StructSize = sizeof(YkrFontData);
    char* FamilyName{};
    char* FontFilePath{};
    YkrECharSet Charset{};
    std::uint32_t Size{};
    char Attributes{};
};
static_assert(sizeof(YkrFontData) == 40);
template <class Visitor> void VisitBuffers(YkrFontData& data, Visitor& visit) {
    visit.Texts(data.FamilyName, data.FontFilePath);
}

struct YkrFontKeyData {
    std::uint16_t StructSize = sizeof(YkrFontKeyData);
    std::int32_t FontFamilyIndex{};
    std::int32_t FontStyleIndex{};
    std::int32_t FontSizeIndex{};
    char Attributes{};
};
static_assert(sizeof(YkrFontKeyData) == 20);
template <> inline constexpr bool YkrIsPlain<YkrFontKeyData> = true;
