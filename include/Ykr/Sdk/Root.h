#pragma once

#include <Ykr/Sdk/Core.h>

struct YkrRootBaseData {
    std::uint16_t StructSize = sizeof(YkrRootBaseData);
    std::uint32_t AttributesSize{};
    YkrHandle* Attributes{};
    char* Name{};
    std::uint32_t PersistentId{};
    char* PersistentIdString{};
    std::uint32_t NonPersistentId{};
};
static_assert(sizeof(YkrRootBaseData) == 48 && offsetof(YkrRootBaseData, AttributesSize) == 4);
template <class Visitor> void VisitBuffers(YkrRootBaseData& s, Visitor& visit) {
    visit.Arrays(s.AttributesSize, s.Attributes);
    visit.Texts(s.Name, s.PersistentIdString);
}

struct YkrRootBaseWithGraphicsData {
    std::uint16_t StructSize = sizeof(YkrRootBaseWithGraphicsData);
    YkrHandle Graphics{};
};
static_assert(sizeof(YkrRootBaseWithGraphicsData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrRootBaseWithGraphicsData> = true;

struct YkrGraphicsData {
    std::uint16_t StructSize = sizeof(YkrGraphicsData);
    std::uint32_t LayerIndex{};
    std::uint32_t StyleIndex{};
    std::uint16_t Behaviour{};
};
static_assert(sizeof(YkrGraphicsData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrGraphicsData> = true;

/// What the value of a single attribute is. Ykr::Variant::Type_t has the same numbers.
enum YkrEAttributeDataType : std::int32_t {
    YkrAttributeDataTypeNone = 0,
    YkrAttributeDataTypeInt32 = 1,
    YkrAttributeDataTypeReal = 2,
    YkrAttributeDataTypeTime = 3,
    YkrAttributeDataTypeString = 4,
};

/// The size of the buffer that holds a value of this type; 0 for a type that owns none.
constexpr std::size_t YkrAttributeDataSize(std::uint32_t type) {
    switch (type) {
    case YkrAttributeDataTypeInt32:
    case YkrAttributeDataTypeTime:
        return sizeof(std::int32_t);
    case YkrAttributeDataTypeReal:
        return sizeof(double);
    case YkrAttributeDataTypeString:
        return YkrTextDatum;
    default:
        return 0;
    }
}

struct YkrMiscSingleAttributeData {
    std::uint16_t StructSize = sizeof(YkrMiscSingleAttributeData);
    YkrBool TitleIsInt{};
    char* Title{};
    YkrEAttributeDataType AttributeDataType{};
    void* AttributeData{};
    std::uint16_t Unit = 0xFFFF;
};
static_assert(sizeof(YkrMiscSingleAttributeData) == 40 && offsetof(YkrMiscSingleAttributeData, Unit) == 32);
template <class Visitor> void VisitBuffers(YkrMiscSingleAttributeData& s, Visitor& visit) {
    visit.Texts(s.Title);
    visit.Datum(s.AttributeDataType, s.AttributeData, YkrAttributeDataSize);
}

struct YkrMiscAttributeData {
    std::uint16_t StructSize = sizeof(YkrMiscAttributeData);
    YkrBool TitleIsInt{};
    char* Title{};
    std::uint32_t SingleAttributesSize{};
    YkrMiscSingleAttributeData* SingleAttributes{};
};
static_assert(sizeof(YkrMiscAttributeData) == 32);
template <class Visitor> void VisitBuffers(YkrMiscAttributeData& s, Visitor& visit) {
    visit.Texts(s.Title);
    visit.Arrays(s.SingleAttributesSize, s.SingleAttributes);
}

enum YkrEBasicUnit : std::int32_t {};

struct YkrMiscAttributeBasicUnitData {
    std::uint16_t StructSize = sizeof(YkrMiscAttributeBasicUnitData);
    YkrEBasicUnit Unit{};
    std::int32_t Exponent{};
    double Factor{};
};
static_assert(sizeof(YkrMiscAttributeBasicUnitData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMiscAttributeBasicUnitData> = true;

struct YkrMiscAttributeUnitData {
    std::uint16_t StructSize = sizeof(YkrMiscAttributeUnitData);
    char* Name{};
    std::uint32_t AttributeBasicUnitsSize{};
    YkrMiscAttributeBasicUnitData** AttributeBasicUnits{};
};
static_assert(sizeof(YkrMiscAttributeUnitData) == 32);
template <class Visitor> void VisitBuffers(YkrMiscAttributeUnitData& s, Visitor& visit) {
    visit.Texts(s.Name);
    visit.Arrays(s.AttributeBasicUnitsSize, s.AttributeBasicUnits);
}
