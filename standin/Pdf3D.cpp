// 3D content of PDF documents: streams, artworks and their views, annotations with their lists, animations, tables of
// views, and the bill of materials of a model. What is bound together is only checked and remembered.

#include "Lists.h"
#include "Modules.h"
#include "Store.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace StandIn {
namespace {

/// The kinds of entity that the stand-in makes here without a structure of the SDK.
struct Stream3DTag {};
// The tags hold no data. They only give TypeOf a distinct type for each kind, which CheckTagged
// compares.
struct PrcWriteHelperTag {};
struct ViewListTag {};
struct NodeSceneTag {};

// Relations between entities, kept by handle beside the stored structures, which have no place for
// them.
struct Scene3D {
    std::map<YkrHandle, YkrHandle> modelOfHelper;
    std::map<YkrHandle, std::vector<YkrHandle>> viewsOfArtwork;
    std::map<YkrHandle, YkrHandle> viewListOfAnnotation;
    std::map<YkrHandle, YkrHandle> nodeSceneOfAnnotation;
    std::map<YkrHandle, YkrHandle> tableOf; ///< What a widget or a list is bound to.
};

Scene3D& Scene() { return SessionState<Scene3D>(); }

template <class Tag> bool Is(YkrHandle entity) { return TypeOfEntity(entity) == TypeOf<Tag>(); }

/// The first status that is not 0.
YkrStatus FirstFailure(std::initializer_list<YkrStatus> statuses) {
    // The statuses are all computed before this function is entered, so a check in the list must
    // not rely on an earlier one having passed. Their order decides which failure the caller sees.
    for (const YkrStatus status : statuses) {
        if (status != YkrStatusSuccess)
            return status;
    }
    return YkrStatusSuccess;
}

/// 0 if the entity carries a `Data`.
template <class Data> YkrStatus CheckKind(YkrHandle entity) {
    // An unknown handle is reported as such before the kind is looked at. The kind follows from
    // the data stored for the entity, not from its type.
    if (const YkrStatus status = CheckEntity(entity))
        return status;
    return Find<Data>(entity) ? YkrStatusSuccess : kWrongType;
}

// The counterpart of CheckKind for entities without a structure, which can be told apart only by
// their type.
template <class Tag> YkrStatus CheckTagged(YkrHandle entity) {
    if (const YkrStatus status = CheckEntity(entity))
        return status;
    return Is<Tag>(entity) ? YkrStatusSuccess : kWrongType;
}

/// @name Streams
/// @{
YkrStatus CreatePrcStream(YkrHandle document, YkrHandle model, const YkrRWParamsExportPrcData* params,
                          YkrHandle* stream, YkrHandle* helper) {
    // Nothing is made and neither output is written unless all three arguments pass.
    if (const YkrStatus status =
            FirstFailure({CheckEntity(document), CheckKind<YkrAsmModelFileData>(model), CheckData(params)}))
        return status;
    *stream = NewEntity(TypeOf<Stream3DTag>());
    *helper = NewEntity(TypeOf<PrcWriteHelperTag>());
    // GetBillOfMaterials accepts the helper only together with this same model.
    Scene().modelOfHelper[*helper] = model;
    return YkrStatusSuccess;
}

/// A null path takes a list back.
YkrStatus GetFileStreams(const char* path, YkrStream3DPDFData** streams, std::int32_t* count) {
    // The count is an input here: it has to be the one that came with the streams.
    if (!path)
        return TakeBack(*count, streams);
    if (!IsRunning())
        return kNotInitialized;
    // The first seeded file whose path has the same text answers. Entities without a path are
    // passed over.
    for (const YkrHandle file : AllWith<PdfFileStreams>()) {
        const PdfFileStreams& stored = *Find<PdfFileStreams>(file);
        if (stored.Path && std::string_view(stored.Path) == path) {
            LendList(stored.Streams, stored.Count, count, streams);
            return YkrStatusSuccess;
        }
    }
    return kUnknownFile;
}

// The value has no effect, and a null path takes the list back here too.
YkrStatus GetFileStreamsWithValue(const char* path, std::uint32_t /*value*/, YkrStream3DPDFData** streams,
                                  std::int32_t* count) {
    return GetFileStreams(path, streams, count);
}
/// @}

/// @name Artworks and their views
/// @{
YkrStatus CreateArtwork(YkrHandle document, const YkrPDF3DArtworkData2* artwork, YkrHandle* created) {
    // Only a stream that is set is tested for its kind. A null artwork and one without a stream go
    // on to CreateIn.
    if (artwork && artwork->Stream && !Is<Stream3DTag>(artwork->Stream))
        return kWrongType;
    return CreateIn(document, artwork, created);
}

// Views are listed in the order they were added, and one that is added twice is listed twice.
YkrStatus AddArtworkView(YkrHandle artwork, YkrHandle view) {
    if (const YkrStatus status =
            FirstFailure({CheckKind<YkrPDF3DArtworkData2>(artwork), CheckKind<YkrPDFViewData>(view)}))
        return status;
    Scene().viewsOfArtwork[artwork].push_back(view);
    return YkrStatusSuccess;
}

/// A null artwork takes a list back.
YkrStatus GetArtworkViews(YkrHandle artwork, std::uint32_t* count, YkrHandle** views) {
    if (!artwork)
        return TakeBack(*count, views);
    if (const YkrStatus status = CheckKind<YkrPDF3DArtworkData2>(artwork))
        return status;
    // The lookup makes an empty list for an artwork that has no views yet, so that case succeeds
    // instead of failing.
    LendList(Scene().viewsOfArtwork[artwork], count, views);
    return YkrStatusSuccess;
}

YkrStatus GetViewExternalName(YkrHandle view, char** name) {
    if (const YkrStatus status = CheckKind<YkrPDFViewData>(view))
        return status;
    *name = Find<YkrPDFViewData>(view)->ExternalName; // Lent, not handed out.
    return YkrStatusSuccess;
}
/// @}

/// @name The lists of an annotation, and what is bound to tables
/// @{
template <class Tag>
YkrStatus GetAnnotationList(std::map<YkrHandle, YkrHandle>& lists, YkrHandle annotation, YkrHandle* list) {
    if (const YkrStatus status = CheckKind<YkrPDF3DAnnotData>(annotation))
        return status;
    // A new slot in the map holds null, which marks a list that is not made yet. The first call
    // fills the slot through the reference, and later calls for the same annotation return the
    // same handle.
    YkrHandle& found = lists[annotation];
    if (!found)
        found = NewEntity(TypeOf<Tag>());
    *list = found;
    return YkrStatusSuccess;
}

YkrStatus GetViewList(YkrHandle annotation, YkrHandle* list) {
    return GetAnnotationList<ViewListTag>(Scene().viewListOfAnnotation, annotation, list);
}

YkrStatus GetNodeScene(YkrHandle annotation, YkrHandle* scene) {
    return GetAnnotationList<NodeSceneTag>(Scene().nodeSceneOfAnnotation, annotation, scene);
}

// Takes the outcome of the caller's checks, records the table only if they passed, and hands the
// outcome on. Binding the same handle again replaces its table.
YkrStatus Bind(YkrStatus checked, YkrHandle bound, YkrHandle table) {
    if (checked == YkrStatusSuccess)
        Scene().tableOf[bound] = table;
    return checked;
}

YkrStatus BindViewList(YkrHandle list, YkrHandle table) {
    return Bind(FirstFailure({CheckTagged<ViewListTag>(list), CheckKind<YkrPDFDataTableData>(table)}), list, table);
}

// The value has no effect on the binding.
YkrStatus BindNodeScene(YkrHandle scene, YkrHandle table, std::int32_t /*value*/) {
    return Bind(FirstFailure({CheckTagged<NodeSceneTag>(scene), CheckKind<YkrPDFDataTableData>(table)}), scene, table);
}

// A carousel needs a table of 3D views, while the view list and the node scene need a data table.
YkrStatus BindCarousel(YkrHandle carousel, YkrHandle table) {
    return Bind(FirstFailure({CheckKind<YkrPDF3DViewCarouselData>(carousel), CheckKind<YkrPDFTable3DViewsData>(table)}),
                carousel, table);
}

// The artwork and the model are checked but not recorded with the table. Without a description, a
// default-constructed one is stored.
YkrStatus CreateViewsTable(YkrHandle document, YkrHandle artwork, YkrHandle model, std::uint16_t /*value*/,
                           const YkrPDFTable3DViewsData* description, YkrHandle* created) {
    const YkrPDFTable3DViewsData none;
    if (const YkrStatus status = FirstFailure({CheckEntity(document), CheckKind<YkrPDF3DArtworkData2>(artwork),
                                               CheckKind<YkrAsmModelFileData>(model),
                                               description ? CheckData(description) : YkrStatusSuccess}))
        return status;
    *created = Add(description ? *description : none);
    return YkrStatusSuccess;
}
/// @}

/// @name Animations
/// @{
std::string NameOf(YkrHandle entity) {
    // An entity without base data and one without a name both give an empty text, so callers need
    // no null check.
    const auto* const base = Find<YkrRootBaseData>(entity);
    return base && base->Name ? base->Name : "";
}

// An occurrence directly under the model has a null father and level 0; each step down adds 1.
struct Occurrence {
    YkrHandle handle;
    YkrHandle father;
    std::int32_t level;
};

/// The product occurrences of a model, depth first, each after its father.
std::vector<Occurrence> OccurrencesOf(YkrHandle model) {
    // The model must carry YkrAsmModelFileData, which both callers check first, and each listed
    // occurrence must carry its own data. If A holds C and D, and B follows A, the result is A, C,
    // D, B with levels 0, 1, 1, 0.
    std::vector<Occurrence> found;
    const auto* const data = Find<YkrAsmModelFileData>(model);
    std::vector<Occurrence> pending;
    // Pushed last to first, because the vector is used as a stack and the first occurrence has to
    // come off first. The test comes before the decrement, so a count of 0 skips the loop and the
    // unsigned index is not used after wrapping.
    for (std::uint32_t index = data->POccurrenceCount; index-- > 0;)
        pending.push_back({data->POccurrences[index], nullptr, 0});
    while (!pending.empty()) {
        const Occurrence occurrence = pending.back();
        pending.pop_back();
        found.push_back(occurrence);
        const auto* const children = Find<YkrAsmProductOccurrenceData>(occurrence.handle);
        // The children go on top of the stack, so they are all visited before the next sibling of
        // their father.
        for (std::uint32_t index = children->POccurrenceCount; index-- > 0;)
            pending.push_back({children->POccurrences[index], occurrence.handle, occurrence.level + 1});
    }
    return found;
}

/// Memory for the system's free, as this entry point hands it out.
template <class Element> Element* SystemArray(const std::vector<Element>& elements) {
    // Room for at least one element is requested, because malloc may return null for a size of 0
    // and an empty row should still be a real pointer.
    auto* const copy = static_cast<Element*>(std::malloc(std::max<std::size_t>(elements.size(), 1) * sizeof(Element)));
    std::copy(elements.begin(), elements.end(), copy);
    return copy;
}

/// Every product occurrence that has the name becomes a target entity; the indexes select nothing here.
YkrStatus FindEntitiesByName(YkrHandle model, std::uint32_t count, const char* const* names,
                             const std::int32_t* /*indexes*/, YkrHandle*** handles, std::uint32_t** counts) {
    // Row i holds the targets for names[i], and counts[i] their number. With two occurrences
    // called Bolt and none called Nut, asking for both names gives the counts 2 and 0. The rows,
    // the array of rows and the counts are separate allocations.
    if (const YkrStatus status = CheckKind<YkrAsmModelFileData>(model))
        return status;
    const std::vector<Occurrence> occurrences = OccurrencesOf(model);
    std::vector<YkrHandle*> rows;
    std::vector<std::uint32_t> lengths;
    for (std::uint32_t name = 0; name < count; ++name) {
        std::vector<YkrHandle> targets;
        for (const Occurrence& occurrence : occurrences) {
            // A null name matches nothing but still gets its row, which keeps rows and names in
            // step. An empty name matches the occurrences that have none.
            if (names[name] && NameOf(occurrence.handle) == names[name]) {
                YkrPDFTargetEntityData target;
                target.Target = occurrence.handle;
                target.FatherPO = occurrence.father;
                // Each match adds a new target entity, so asking again gives new handles for the
                // same occurrences.
                targets.push_back(Add(target));
            }
        }
        rows.push_back(SystemArray(targets));
        lengths.push_back(static_cast<std::uint32_t>(targets.size()));
    }
    *handles = SystemArray(rows);
    *counts = SystemArray(lengths);
    return YkrStatusSuccess;
}
/// @}

/// @name The bill of materials: one row for each product occurrence, with one node identifier
/// @{
YkrStatus GetBillOfMaterials(YkrHandle model, YkrHandle helper, int /*flag*/, std::int32_t* count,
                             YkrPDFBomElementInfoData** elements, YkrPDF3DNodesReferencesData** references) {
    if (const YkrStatus status =
            FirstFailure({CheckKind<YkrAsmModelFileData>(model), CheckTagged<PrcWriteHelperTag>(helper)}))
        return status;
    // A helper made for another model is refused even though it is of the right kind.
    if (Scene().modelOfHelper[helper] != model)
        return kInvalidArgument;
    const std::vector<Occurrence> occurrences = OccurrencesOf(model);
    std::vector<std::string> names, uids;
    // The rows keep pointers into these strings. Without the reservation, a growing vector would
    // move its strings, and the text of a short one can lie inside the string object itself.
    names.reserve(occurrences.size());
    uids.reserve(occurrences.size());
    // Sized in full at the start, since each reference row points at its element of this array.
    std::vector<char*> uidTexts(occurrences.size());
    std::vector<YkrPDFBomElementInfoData> rows(occurrences.size());
    std::vector<YkrPDF3DNodesReferencesData> rowReferences(occurrences.size());
    for (std::size_t row = 0; row < occurrences.size(); ++row) {
        rows[row].Name = names.emplace_back(NameOf(occurrences[row].handle)).data();
        rows[row].Level = occurrences[row].level;
        // An occurrence called Bolt gets "node:Bolt". Occurrences with the same name therefore
        // share an identifier.
        uidTexts[row] = uids.emplace_back("node:" + names.back()).data();
        rowReferences[row].UUIDCount = 1;
        rowReferences[row].UUIDsForNodes = &uidTexts[row];
    }
    // Both lists have one entry for each occurrence, so the caller gets a single count, which
    // serves for freeing either of them. The local vectors have to outlive both calls, as the rows
    // point into them.
    std::int32_t referenceCount = 0;
    LendList(rows, count, elements);
    LendList(rowReferences, &referenceCount, references);
    return YkrStatusSuccess;
}

// The elements and the references are taken back separately, each with the count from
// GetBillOfMaterials.
YkrStatus FreeBomElements(std::int32_t count, YkrPDFBomElementInfoData** elements) { return TakeBack(count, elements); }

YkrStatus FreeBomReferences(std::int32_t count, YkrPDF3DNodesReferencesData** references) {
    return TakeBack(count, references);
}
/// @}

} // namespace

void ServePdf3D() {
    YkrPDF3DStreamCreateFromModelFileAsPRC = CreatePrcStream;
    YkrGet3DPDFStreams = GetFileStreams;
    YkrPDFGetStreams = GetFileStreamsWithValue;
    // Assigned by hand so that the stream is checked before the generic creation runs.
    YkrPDF3DArtworkCreate2 = CreateArtwork;
    YkrPDF3DArtworkAddView = AddArtworkView;
    YkrPDF3DArtworkGetViews = GetArtworkViews;
    YkrPDFViewGetExternalName = GetViewExternalName;
    Serve(YkrPDFViewCreate, YkrPDF3DAnnotCreate, YkrPDF3DViewCarouselCreate);

    YkrPDF3DAnnotGet3DViewList = GetViewList;
    YkrPDF3DAnnotGet3DNodeScene = GetNodeScene;
    YkrPDF3DViewListBindToTable = BindViewList;
    YkrPDF3DNodeSceneBindToTable = BindNodeScene;
    YkrPDF3DViewCarouselBindToTable = BindCarousel;
    YkrPDFDataTable3DViewsCreate = CreateViewsTable;

    Serve(YkrPDFTargetEntityCreate, YkrPDFAnimKeyFrameCreate, YkrPDFAnimMotionCreate2, YkrPDFAnimationCreate);
    YkrPDFGetEntitiesFromName = FindEntitiesByName;

    YkrPDFGetBOMInfo = GetBillOfMaterials;
    YkrPDFFreeBOMInfoElementInfo = FreeBomElements;
    YkrPDFFreeBOMInfoNodesReferences = FreeBomReferences;
}

} // namespace StandIn
