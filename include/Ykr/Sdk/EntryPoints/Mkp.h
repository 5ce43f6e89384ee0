#pragma once

#include <Ykr/Sdk/Mkp.h>

// clang-format off
#define YKR_MKP_ENTRY_POINTS(X) \
    X(YkrMkpLeaderGet, YkrGet<YkrMkpLeaderData>) \
    X(YkrMkpLeaderCreate, YkrCreate<YkrMkpLeaderData>) \
    X(YkrMkpAnnotationItemGet, YkrGet<YkrMkpAnnotationItemData>) \
    X(YkrMkpAnnotationItemCreate, YkrCreate<YkrMkpAnnotationItemData>) \
    X(YkrMkpAnnotationSetGet, YkrGet<YkrMkpAnnotationSetData>) \
    X(YkrMkpAnnotationSetCreate, YkrCreate<YkrMkpAnnotationSetData>) \
    X(YkrMkpAnnotationReferenceGet, YkrGet<YkrMkpAnnotationReferenceData>) \
    X(YkrMkpAnnotationReferenceCreate, YkrCreate<YkrMkpAnnotationReferenceData>) \
    X(YkrMkpViewGet, YkrGet<YkrMkpViewData>) \
    X(YkrMkpViewCreate, YkrCreate<YkrMkpViewData>) \
    X(YkrMkpViewGetFlags, YkrStatus(YkrHandle view, YkrMkpViewFlagsData* flags)) \
    X(YkrMkpMarkupGet, YkrGet<YkrMkpMarkupData>) \
    X(YkrMkpMarkupCreate, YkrCreate<YkrMkpMarkupData>) \
    X(YkrMkpLinkForMarkupReferenceGet, YkrStatus(YkrHandle markup, std::uint32_t* count, YkrHandle** items)) \
    X(YkrMkpLinkForAdditionalMarkupReferenceGet, YkrStatus(YkrHandle markup, std::uint32_t* count, YkrHandle** items)) \
    X(YkrMkpRTFFieldCreate, YkrStatus(const char* text, YkrHandle* reader)) \
    X(YkrMkpRTFInit, YkrUnknownPrototype) \
    X(YkrMkpRTFFieldGet, YkrGet<YkrMkpRTFFieldData>) \
    X(YkrMkpRTFGetField, YkrUnknownPrototype) \
    X(YkrMkpRTFFieldDelete, YkrStatus(YkrHandle reader)) \
    X(YkrMkpRTFDelete, YkrUnknownPrototype) \
    X(YkrMkpAnnotationSetInsertAnnotationEntity, YkrUnknownPrototype) \
    X(YkrMkpMarkupSet, YkrUnknownPrototype) \
    X(YkrMkpDatumTargetSetDatumOwner, YkrUnknownPrototype) \
    X(YkrMkpAddMarkupLinkedItemTag, YkrUnknownPrototype)
// clang-format on

YKR_MKP_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
