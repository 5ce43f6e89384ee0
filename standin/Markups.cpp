// Annotation trees, markups and their definitions, and the rich-text reader.

#include "Lists.h"
#include "Modules.h"
#include "Store.h"

#include <cstring>

namespace StandIn {
namespace {

/// @name The rich-text reader, over the fields that a test seeded for its text
/// @{
struct RichTextReaderTag {};
// Creation and deletion have to record the reader under the same kind.
constexpr std::string_view kReaderKind = "rich-text reader";

// The position belongs to the reader, so two readers over the same text advance independently.
struct RichTextReader {
    YkrHandle fields; ///< The entity that carries the RichTextFields.
    std::uint32_t next = 0;
};

/// The readers that are made and not yet deleted.
std::map<YkrHandle, RichTextReader>& Readers() { return SessionState<std::map<YkrHandle, RichTextReader>>(); }

// Texts are compared by content, and the first seeded entity that matches is used. If none does,
// `*reader` is left as it was.
YkrStatus CreateRichTextReader(const char* text, YkrHandle* reader) {
    if (!IsRunning())
        return kNotInitialized;
    if (!text || !reader)
        return kInvalidArgument;
    for (const YkrHandle seeded : AllWith<RichTextFields>()) {
        const char* const seededText = Find<RichTextFields>(seeded)->Text;
        if (seededText && std::strcmp(seededText, text) == 0) {
            *reader = NewEntity(TypeOf<RichTextReaderTag>());
            Readers()[*reader] = {seeded};
            RecordLender(*reader, kReaderKind);
            return YkrStatusSuccess;
        }
    }
    return kUnknownText;
}

/// Lends the next field; a null reader takes a field's texts back.
YkrStatus GetRichTextField(YkrHandle reader, YkrMkpRTFFieldData* field) {
    if (!reader)
        return Get(reader, field);
    if (!IsRunning())
        return kNotInitialized;
    const auto found = Readers().find(reader);
    if (found == Readers().end())
        return kUnknownHandle;
    // Checked before the position moves, so a rejected structure does not cost the caller a field.
    if (const YkrStatus status = CheckData(field))
        return status;
    const RichTextFields& seeded = *Find<RichTextFields>(found->second.fields);
    // With two seeded fields, two calls succeed and the third ends here. The position stays at 2,
    // so further calls give the same answer.
    if (found->second.next == seeded.Count)
        return kNoMoreFields;
    LendThrough(reader, Ykr::Detail::LayoutOf<YkrMkpRTFFieldData>(), &seeded.Fields[found->second.next++], field);
    return YkrStatusSuccess;
}

// Erasing yields 1 for a live reader and 0 otherwise, so a second deletion reports kUnknownHandle,
// as does reading from a deleted reader.
YkrStatus DeleteRichTextReader(YkrHandle reader) {
    if (!IsRunning())
        return kNotInitialized;
    RecordLenderDeleted(reader, kReaderKind);
    return Readers().erase(reader) == 1 ? YkrStatusSuccess : kUnknownHandle;
}
/// @}

} // namespace

void ServeMarkups() {
    Serve(YkrMkpAnnotationItemGet, YkrMkpAnnotationItemCreate);
    Serve(YkrMkpAnnotationSetGet, YkrMkpAnnotationSetCreate);
    Serve(YkrMkpAnnotationReferenceGet, YkrMkpAnnotationReferenceCreate);
    Serve(YkrMkpMarkupGet, YkrMkpMarkupCreate);
    Serve(YkrMkpLeaderGet, YkrMkpLeaderCreate);
    Serve(YkrMkpViewGet, YkrMkpViewCreate);
    Serve(YkrMiscMarkupLinkedItemGet, YkrMiscMarkupLinkedItemCreate);

    Serve(YkrMarkupDefinitionGet, YkrMarkupTextGet, YkrMarkupRichTextGet, YkrMarkupBalloonGet, YkrMarkupCoordinateGet,
          YkrMarkupDatumGet, YkrMarkupGDTGet, YkrMarkupRoughnessGet, YkrMarkupDimensionGet, YkrMarkupLineWeldingGet,
          YkrMarkupSpotWeldingGet, YkrMarkupFastenerGet, YkrMarkupLocatorGet, YkrMarkupMeasurementPointGet);

    // The reader keeps a position between calls, which the generic implementations above know
    // nothing of, so its three functions are assigned by hand.
    YkrMkpRTFFieldCreate = CreateRichTextReader;
    YkrMkpRTFFieldGet = GetRichTextField;
    YkrMkpRTFFieldDelete = DeleteRichTextReader;
}

} // namespace StandIn
