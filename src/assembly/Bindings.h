/*
 * Ties the assembly wrapper classes to SDK data structures and entry points through
 * specializations of Binding. The base states what a wrapper has to work with: Value names a data
 * structure alone, ReadOnly adds a get function, Creatable a get and a create function, and
 * Editable an edit function on top of these. Generic code picks the right functions from the
 * wrapper type, as UnboundCopyOf does with Binding<Wrapper>::Get. A specialization has to be
 * declared before the first use that would instantiate it, so sources include this header ahead of
 * their wrapper code.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/Asm.h>

#include "root/SceneBindings.h"
#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <>
struct Binding<Asm::ModelFile> : Creatable<YkrAsmModelFileData, YkrAsmModelFileGet, YkrAsmModelFileCreate> {};
// Besides get and create, this type binds an edit function, which the model file and the filter do
// not.
template <>
struct Binding<Asm::PartDefinition> : Editable<YkrAsmPartDefinitionData, YkrAsmPartDefinitionGet,
                                               YkrAsmPartDefinitionCreate, YkrAsmPartDefinitionEdit> {};
template <>
struct Binding<Asm::ProductOccurrence> : Editable<YkrAsmProductOccurrenceData, YkrAsmProductOccurrenceGet,
                                                  YkrAsmProductOccurrenceCreate, YkrAsmProductOccurrenceEdit> {};

template <> struct Binding<Asm::EntityFilterItem> : Value<YkrAsmEntityFilterItemData> {};
template <> struct Binding<Asm::Filter> : Creatable<YkrAsmFilterData, YkrAsmFilterGet, YkrAsmFilterCreate> {};
template <> struct Binding<Asm::Layer> : Value<YkrAsmLayer> {};
template <> struct Binding<Asm::LayerFilterItem> : Value<YkrAsmLayerFilterItemData> {};

template <> struct Binding<Asm::AttachmentsInfosSLW> : Value<YkrAsmAttachmentsInfosSLW> {};
// This type and PromotedBodyUg live directly in Ykr, hence no Asm prefix.
template <> struct Binding<ElementsByRefsetUg> : Value<YkrElementsByRefsetUg> {};
template <> struct Binding<PromotedBodyUg> : Value<YkrPromotedBodyUg> {};

// The CAD-specific data has a get function but neither create nor edit; its wrappers start from
// the handle of an existing product occurrence.
template <>
struct Binding<Asm::ProductOccurrenceCat> : ReadOnly<YkrAsmProductOccurrenceDataCat, YkrAsmProductOccurrenceGetCat> {};
template <>
struct Binding<Asm::ProductOccurrenceDataCV5>
    : ReadOnly<YkrAsmProductOccurrenceDataCV5, YkrAsmProductOccurrenceGetCV5> {};
template <>
struct Binding<Asm::ProductOccurrenceDataInv>
    : ReadOnly<YkrAsmProductOccurrenceDataInv, YkrAsmProductOccurrenceGetInv> {};
template <>
struct Binding<Asm::ProductOccurrenceDataJT> : ReadOnly<YkrAsmProductOccurrenceDataJT, YkrAsmProductOccurrenceGetJT> {};
template <>
struct Binding<Asm::ProductOccurrenceDataProe>
    : ReadOnly<YkrAsmProductOccurrenceDataProe, YkrAsmProductOccurrenceGetProe> {};
template <>
struct Binding<Asm::ProductOccurrenceDataSLW>
    : ReadOnly<YkrAsmProductOccurrenceDataSLW, YkrAsmProductOccurrenceGetSLW> {};
template <>
struct Binding<Asm::ProductOccurrenceDataUg> : ReadOnly<YkrAsmProductOccurrenceDataUg, YkrAsmProductOccurrenceGetUg> {};

template <> struct Binding<FileContext> : Value<YkrFileContextData> {};
template <> struct Binding<FileInformation> : Value<YkrFileInformationData> {};
template <> struct Binding<Thumbnail> : Value<YkrThumbnailData> {};

} // namespace Ykr::Detail
