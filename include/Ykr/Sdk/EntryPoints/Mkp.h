#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_MKP_ENTRY_POINTS(X) \
    X(YkrMkpLeaderGet, YkrUnknownPrototype) \
    X(YkrMkpLeaderCreate, YkrUnknownPrototype) \
    X(YkrMkpAnnotationItemGet, YkrUnknownPrototype) \
    X(YkrMkpAnnotationItemCreate, YkrUnknownPrototype) \
    X(YkrMkpAnnotationSetGet, YkrUnknownPrototype) \
    X(YkrMkpAnnotationSetCreate, YkrUnknownPrototype) \
    X(YkrMkpAnnotationReferenceGet, YkrUnknownPrototype) \
    X(YkrMkpAnnotationReferenceCreate, YkrUnknownPrototype) \
    X(YkrMkpViewGet, YkrUnknownPrototype) \
    X(YkrMkpViewCreate, YkrUnknownPrototype) \
    X(YkrMkpViewGetFlags, YkrUnknownPrototype) \
    X(YkrMkpMarkupGet, YkrUnknownPrototype) \
    X(YkrMkpMarkupCreate, YkrUnknownPrototype) \
    X(YkrMkpLinkForMarkupReferenceGet, YkrUnknownPrototype) \
    X(YkrMkpLinkForAdditionalMarkupReferenceGet, YkrUnknownPrototype) \
    X(YkrMkpRTFFieldCreate, YkrUnknownPrototype) \
    X(YkrMkpRTFInit, YkrUnknownPrototype) \
    X(YkrMkpRTFFieldGet, YkrUnknownPrototype) \
    X(YkrMkpRTFGetField, YkrUnknownPrototype) \
    X(YkrMkpRTFFieldDelete, YkrUnknownPrototype) \
    X(YkrMkpRTFDelete, YkrUnknownPrototype) \
    X(YkrMkpAnnotationSetInsertAnnotationEntity, YkrUnknownPrototype) \
    X(YkrMkpMarkupSet, YkrUnknownPrototype) \
    X(YkrMkpDatumTargetSetDatumOwner, YkrUnknownPrototype) \
    X(YkrMkpAddMarkupLinkedItemTag, YkrUnknownPrototype)
// clang-format on

YKR_MKP_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
