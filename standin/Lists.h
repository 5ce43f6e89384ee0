#pragma once

// What the stand-in keeps for the lists that it lends where the SDK has no structure. Attach them as any other
// structure.

#include <Ykr/Sdk/Asm.h>
#include <Ykr/Sdk/Mkp.h>
#include <Ykr/Sdk/Operations.h>
#include <Ykr/Sdk/PDF3D.h>

namespace StandIn {

/// On a product occurrence: the answer of YkrAsmProductOccurrenceGetLayerList.
struct OccurrenceLayers {
    std::uint32_t Count{};
    YkrAsmLayer* Layers{};
};
template <class Visitor> void VisitBuffers(OccurrenceLayers& occurrence, Visitor& visit) {
    visit.Arrays(occurrence.Count, occurrence.Layers);
}

/// On an entity of its own: the 3D streams that YkrGet3DPDFStreams and YkrPDFGetStreams list for the PDF file at
/// `Path`.
struct PdfFileStreams {
    char* Path{};
    std::uint32_t Count{};
    YkrStream3DPDFData* Streams{};
};
template <class Visitor> void VisitBuffers(PdfFileStreams& file, Visitor& visit) {
    visit.Texts(file.Path);
    visit.Arrays(file.Count, file.Streams);
}

/// On a model file: the answer of YkrComputeOrthoHLROnModelFile3, whatever the view, plane and options.
struct ModelHiddenLines {
    std::uint32_t Count{};
    YkrHandle* Items{};
};
template <class Visitor> void VisitBuffers(ModelHiddenLines& model, Visitor& visit) {
    visit.Arrays(model.Count, model.Items);
}

/// On a representation item: the answer of YkrCollisionCompute for a first group that it leads, whatever the second
/// group and the parameters.
struct ItemCollisions {
    std::uint32_t Count{};
    YkrCollisionResultData* Results{};
};
template <class Visitor> void VisitBuffers(ItemCollisions& item, Visitor& visit) {
    visit.Arrays(item.Count, item.Results);
}

/// On an entity of its own: the fields of the rich text `Text`. A reader that YkrMkpRTFFieldCreate makes over an equal
/// text hands them out through YkrMkpRTFFieldGet one at a time, in this order; the stand-in parses nothing.
struct RichTextFields {
    char* Text{};
    std::uint32_t Count{};
    YkrMkpRTFFieldData* Fields{};
};
template <class Visitor> void VisitBuffers(RichTextFields& richText, Visitor& visit) {
    visit.Texts(richText.Text);
    visit.Arrays(richText.Count, richText.Fields);
}

} // namespace StandIn
