/*
 * Describes annotations, markups, leaders and views as fixed-layout records that point at each
 * other through handles instead of nested structures. Sets, references, markups and views hold
 * arrays of handles, each with its own count, and their VisitBuffers overloads pair the two.
 * Records with only flags or single handles are marked plain.
 */
#pragma once

// The structures of annotation trees, markups, their views and their links to the model.

#include <Ykr/Sdk/Core.h>

// These enumerations name no values, but their fixed 32-bit type lets them hold any std::int32_t.
// A plain integer needs a static_cast to become one, and `{}` gives 0.
enum YkrEMarkupType : std::int32_t {};
enum YkrEMarkupSubType : std::int32_t {};
enum YkrEMarkupSymbol : std::int32_t {};

struct YkrMkpAnnotationItemData {
    std::uint16_t StructSize = sizeof(YkrMkpAnnotationItemData);
    YkrHandle Markup{};
};
static_assert(sizeof(YkrMkpAnnotationItemData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrMkpAnnotationItemData> = true;

struct YkrMkpAnnotationSetData {
    std::uint16_t StructSize = sizeof(YkrMkpAnnotationSetData);
    std::uint32_t AnnotationCount{};
    YkrHandle* Annotations{};
};
static_assert(sizeof(YkrMkpAnnotationSetData) == 16);
template <class Visitor> void VisitBuffers(YkrMkpAnnotationSetData& data, Visitor& visit) {
    visit.Arrays(data.AnnotationCount, data.Annotations);
}

struct YkrMkpAnnotationReferenceData {
    std::uint16_t StructSize = sizeof(YkrMkpAnnotationReferenceData);
    std::uint32_t LinkedItemCount{};
    YkrHandle* LinkedItems{};
};
static_assert(sizeof(YkrMkpAnnotationReferenceData) == 16);
template <class Visitor> void VisitBuffers(YkrMkpAnnotationReferenceData& data, Visitor& visit) {
    visit.Arrays(data.LinkedItemCount, data.LinkedItems);
}

struct YkrMkpMarkupData {
    std::uint16_t StructSize = sizeof(YkrMkpMarkupData);
    YkrEMarkupType Type{};
    YkrEMarkupSubType SubType{};
    std::uint32_t LeaderCount{};
    YkrHandle* Leaders{};
    std::uint32_t LinkedItemCount{};
    YkrHandle* LinkedItems{};
    // A single handle, not a buffer, so VisitBuffers does not pass it on; the same holds for the
    // single handles of a view.
    YkrHandle Tessellation{};
};
static_assert(sizeof(YkrMkpMarkupData) == 48);
template <class Visitor> void VisitBuffers(YkrMkpMarkupData& data, Visitor& visit) {
    // Leaders and linked items have separate counts, hence two calls. Passing both arrays in one
    // call would apply the leader count to the linked items.
    visit.Arrays(data.LeaderCount, data.Leaders);
    visit.Arrays(data.LinkedItemCount, data.LinkedItems);
}

struct YkrMkpLeaderData {
    std::uint16_t StructSize = sizeof(YkrMkpLeaderData);
    YkrHandle LinkedItem{};
    YkrHandle Tessellation{};
};
static_assert(sizeof(YkrMkpLeaderData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMkpLeaderData> = true;

struct YkrMkpViewData {
    std::uint16_t StructSize = sizeof(YkrMkpViewData);
    std::uint32_t AnnotationCount{};
    YkrHandle* Annotations{};
    YkrHandle SurfPlane{};
    YkrHandle DisplayParameters{};
    YkrBool IsAnnotationView{};
    YkrBool IsDefaultView{};
    // The two flags before it occupy bytes 32 and 33, and alignment moves this count to 36. The
    // pointer after it then falls on 40 with no further gap.
    std::uint32_t LinkedItemCount{};
    YkrHandle* LinkedItems{};
    std::uint32_t DisplayFilterCount{};
    YkrHandle* DisplayFilters{};
};
static_assert(sizeof(YkrMkpViewData) == 64);
template <class Visitor> void VisitBuffers(YkrMkpViewData& data, Visitor& visit) {
    visit.Arrays(data.AnnotationCount, data.Annotations);
    visit.Arrays(data.LinkedItemCount, data.LinkedItems);
    visit.Arrays(data.DisplayFilterCount, data.DisplayFilters);
}

struct YkrMkpViewFlagsData {
    std::uint16_t StructSize = sizeof(YkrMkpViewFlagsData);
    YkrBool IsCameraSet{};
    YkrBool IsPMIFilteringSet{};
    YkrBool IsGeomFilteringSet{};
    YkrBool IsCrossSectionSet{};
    YkrBool IsExplosionSet{};
    YkrBool IsCombineState{};
};
// The size field takes 2 bytes and the six flags one byte each, which makes 8 with no padding. One
// more flag would raise the size to 10.
static_assert(sizeof(YkrMkpViewFlagsData) == 8);
template <> inline constexpr bool YkrIsPlain<YkrMkpViewFlagsData> = true;

struct YkrMiscMarkupLinkedItemData {
    std::uint16_t StructSize = sizeof(YkrMiscMarkupLinkedItemData);
    YkrBool MarkupShowControl{};
    YkrBool MarkupDeleteControl{};
    YkrBool LeaderShowControl{};
    YkrBool LeaderDeleteControl{};
    YkrHandle TargetProductOccurrence{};
    YkrHandle Reference{};
};
static_assert(sizeof(YkrMiscMarkupLinkedItemData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMiscMarkupLinkedItemData> = true;

struct YkrMkpRTFFieldData {
    std::uint16_t StructSize = sizeof(YkrMkpRTFFieldData);
    std::int32_t FieldIndex{};
    char* Text{};
    char* FamilyName{};
    YkrEMarkupSymbol Symbol{};
    // Three separate 32-bit integers, 12 bytes in all, not one packed colour value.
    std::int32_t RGB[3]{};
    float Height{};
    char Attributes{};
};
static_assert(sizeof(YkrMkpRTFFieldData) == 48);
template <class Visitor> void VisitBuffers(YkrMkpRTFFieldData& data, Visitor& visit) {
    // The strings have no length fields, so their length can only come from the text itself. Both
    // pointers start null.
    visit.Texts(data.Text, data.FamilyName);
}
