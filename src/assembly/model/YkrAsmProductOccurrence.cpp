/*
 * Gives access to a node of the assembly tree: its children, part, prototype, placement, display
 * data, units and flags. Plain values are read and written directly in `d`, while arrays and
 * entities go through cached wrapper objects that belong to a field of `d`. SetProductPrototype
 * and AddView work inside the SDK instead and must drop the matching cached object, or the getters
 * would show the old state. The remaining methods query the SDK by handle; texts and lists that it
 * allocates are received through helpers that see to their release.
 */
#include <Ykr/Asm/ProductOccurrence.h>

#include "assembly/model/Shared.h"

namespace Ykr::Asm {
namespace {

using TextQuery = YkrStatus(YkrHandle occurrence, char** text);

// Shared by the overloads that return a text: ReceiveText supplies the cell for the SDK's pointer
// and fills `text` from it.
YkrStatus QueryText(TextQuery* query, YkrHandle occurrence, UTF8String& text) {
    return ReceiveText(text, [&](char** received) { return Call(query, occurrence, received); });
}

// Runs a text query for its status alone. The pointer comes in by value, so the caller's own
// variable cannot change, and a text that the query delivers is freed again here.
YkrStatus QueryAndDiscardText(TextQuery* query, YkrHandle occurrence, char* callersText) {
    // The cell starts with the caller's pointer, which makes it possible to see whether the query
    // replaced it.
    char* text = callersText;
    const YkrStatus status = Call(query, occurrence, &text);
    // Only a pointer that the query put in is freed. If the cell still holds the caller's pointer,
    // that memory is the caller's and is left alone.
    if (text != callersText)
        std::free(text);
    return status;
}

// Hands a layer list back: the null occurrence turns the query into a release.
void ReleaseLayerList(std::uint32_t* count, YkrAsmLayer** layers) {
    Call(YkrAsmProductOccurrenceGetLayerList, nullptr, count, layers);
}

} // namespace

YKR_DEFINE_ENTITY(ProductOccurrence)

ProductOccurrence::ProductOccurrence(const ProductOccurrence& other, signed char deep)
    : ProductOccurrence(deep != 0 ? UnboundCopyOf(other) : ProductOccurrence(other)) {}

// The entity shares the cell of this occurrence, so no second object is made in the SDK.
// Entity::ToAsmProductOccurrence is the way back.
ProductOccurrence::operator Entity() const { return SharingCellOf<Entity>(*this); }

const ProductOccurrenceArray& ProductOccurrence::GetPOccurrences() const {
    return CachedArray<ProductOccurrenceArray>(d, d->POccurrences);
}
// Works on the same cached array as the const getter, so both overloads show the same children.
ProductOccurrenceArray& ProductOccurrence::GetPOccurrences() {
    return CachedArray<ProductOccurrenceArray>(d, d->POccurrences);
}
// Stores through the field that the getters cache. Assigning to `d->POccurrences` directly would
// bypass the cached array.
void ProductOccurrence::SetPOccurrences(const ProductOccurrenceArray& children) {
    StoreArray(d, d->POccurrences, children);
}

// The part is a single handle, so it is cached as one entity and not as an array.
const PartDefinition& ProductOccurrence::GetPart() const { return CachedEntity<PartDefinition>(d, d->Part); }
PartDefinition& ProductOccurrence::GetPart() { return CachedEntity<PartDefinition>(d, d->Part); }
void ProductOccurrence::SetPart(const PartDefinition& part) { StoreHandle(d, d->Part, part); }

// A prototype is itself an occurrence, so it can be asked for its own part, children and prototype
// in turn.
const ProductOccurrence& ProductOccurrence::GetPrototype() const {
    return CachedEntity<ProductOccurrence>(d, d->Prototype);
}
ProductOccurrence& ProductOccurrence::GetPrototype() { return CachedEntity<ProductOccurrence>(d, d->Prototype); }
// Writes the prototype into the data held in `d`, whereas SetProductPrototype makes the change
// through an SDK call.
void ProductOccurrence::SetPrototype(const ProductOccurrence& prototype) { StoreHandle(d, d->Prototype, prototype); }

const ProductOccurrence& ProductOccurrence::GetExternalData() const {
    return CachedEntity<ProductOccurrence>(d, d->ExternalData);
}
ProductOccurrence& ProductOccurrence::GetExternalData() { return CachedEntity<ProductOccurrence>(d, d->ExternalData); }
// External data is an occurrence too, kept in a field of its own: setting it leaves the prototype
// as it is.
void ProductOccurrence::SetExternalData(const ProductOccurrence& externalData) {
    StoreHandle(d, d->ExternalData, externalData);
}

unsigned char ProductOccurrence::GetBehaviour() const { return d->Behaviour; }
// A plain value has no wrapper object, so there is no cache to keep in step.
void ProductOccurrence::SetBehaviour(unsigned char behaviour) { d->Behaviour = behaviour; }

const Misc::Transformation& ProductOccurrence::GetLocation() const {
    return CachedEntity<Misc::Transformation>(d, d->Location);
}
Misc::Transformation& ProductOccurrence::GetLocation() { return CachedEntity<Misc::Transformation>(d, d->Location); }
// The location is held as the handle of a transformation entity, so it is stored like the part and
// not like a plain value.
void ProductOccurrence::SetLocation(const Misc::Transformation& location) { StoreHandle(d, d->Location, location); }

const Misc::EntityReferenceArray& ProductOccurrence::GetEntityReferences() const {
    return CachedArray<Misc::EntityReferenceArray>(d, d->EntityReferences);
}
Misc::EntityReferenceArray& ProductOccurrence::GetEntityReferences() {
    return CachedArray<Misc::EntityReferenceArray>(d, d->EntityReferences);
}
void ProductOccurrence::SetEntityReferences(const Misc::EntityReferenceArray& references) {
    StoreArray(d, d->EntityReferences, references);
}

const Mkp::AnnotationEntityArray& ProductOccurrence::GetAnnotations() const {
    return CachedArray<Mkp::AnnotationEntityArray>(d, d->Annotations);
}
Mkp::AnnotationEntityArray& ProductOccurrence::GetAnnotations() {
    return CachedArray<Mkp::AnnotationEntityArray>(d, d->Annotations);
}
void ProductOccurrence::SetAnnotations(const Mkp::AnnotationEntityArray& annotations) {
    StoreArray(d, d->Annotations, annotations);
}

const Mkp::ViewArray& ProductOccurrence::GetViews() const { return CachedArray<Mkp::ViewArray>(d, d->Views); }
Mkp::ViewArray& ProductOccurrence::GetViews() { return CachedArray<Mkp::ViewArray>(d, d->Views); }
// Replaces the whole list in `d`; AddView adds a single view through the SDK.
void ProductOccurrence::SetViews(const Mkp::ViewArray& views) { StoreArray(d, d->Views, views); }

const Filter& ProductOccurrence::GetEntityFilter() const { return CachedEntity<Filter>(d, d->EntityFilter); }
Filter& ProductOccurrence::GetEntityFilter() { return CachedEntity<Filter>(d, d->EntityFilter); }
// Sets the one entity filter. The display filters below are a separate list and are not affected.
void ProductOccurrence::SetEntityFilter(const Filter& filter) { StoreHandle(d, d->EntityFilter, filter); }

const FilterArray& ProductOccurrence::GetDisplayFilters() const {
    return CachedArray<FilterArray>(d, d->DisplayFilters);
}
FilterArray& ProductOccurrence::GetDisplayFilters() { return CachedArray<FilterArray>(d, d->DisplayFilters); }
void ProductOccurrence::SetDisplayFilters(const FilterArray& filters) { StoreArray(d, d->DisplayFilters, filters); }

const Graph::SceneDisplayParametersArray& ProductOccurrence::GetSceneParameters() const {
    return CachedArray<Graph::SceneDisplayParametersArray>(d, d->SceneParameters);
}
Graph::SceneDisplayParametersArray& ProductOccurrence::GetSceneParameters() {
    return CachedArray<Graph::SceneDisplayParametersArray>(d, d->SceneParameters);
}
void ProductOccurrence::SetSceneParameters(const Graph::SceneDisplayParametersArray& parameters) {
    StoreArray(d, d->SceneParameters, parameters);
}

YkrEProductLoadStatus ProductOccurrence::GetProductLoadStatus() const { return d->ProductLoadStatus; }
// Only records the status in `d`. Nothing is loaded or unloaded by it; Unload is the method that
// calls the SDK.
void ProductOccurrence::SetProductLoadStatus(YkrEProductLoadStatus status) { d->ProductLoadStatus = status; }

unsigned int ProductOccurrence::GetProductFlags() const { return d->ProductFlags; }
void ProductOccurrence::SetProductFlags(unsigned int flags) { d->ProductFlags = flags; }

YkrBool ProductOccurrence::GetUnitFromCAD() const { return d->UnitFromCAD; }
// As with the other flags, ToFlag converts the value before it is stored.
void ProductOccurrence::SetUnitFromCAD(signed char fromCAD) { d->UnitFromCAD = ToFlag(fromCAD); }

// Reads the stored field, unlike ModelFile::GetUnit, which asks the SDK and returns a status.
double ProductOccurrence::GetUnit() const { return d->Unit; }
void ProductOccurrence::SetUnit(double unit) { d->Unit = unit; }

double ProductOccurrence::GetDensityVolumeUnit() const { return d->DensityVolumeUnit; }
// The volume and mass units of the density are independent fields. Setting one changes neither the
// other nor the unit above, and no value is converted.
void ProductOccurrence::SetDensityVolumeUnit(double unit) { d->DensityVolumeUnit = unit; }

double ProductOccurrence::GetDensityMassUnit() const { return d->DensityMassUnit; }
void ProductOccurrence::SetDensityMassUnit(double unit) { d->DensityMassUnit = unit; }

YkrEModellerType ProductOccurrence::GetModellerType() const { return d->ModellerType; }
void ProductOccurrence::SetModellerType(YkrEModellerType type) { d->ModellerType = type; }

YkrBool ProductOccurrence::GetInactivateAnnotations() const { return d->InactivateAnnotations; }
void ProductOccurrence::SetInactivateAnnotations(signed char inactive) { d->InactivateAnnotations = ToFlag(inactive); }

const MaterialAndVisualisationInfosArray& ProductOccurrence::GetMaterialAndVisualisationSetup() const {
    return CachedArray<MaterialAndVisualisationInfosArray>(d, d->MaterialAndVisualisationSetup);
}
MaterialAndVisualisationInfosArray& ProductOccurrence::GetMaterialAndVisualisationSetup() {
    return CachedArray<MaterialAndVisualisationInfosArray>(d, d->MaterialAndVisualisationSetup);
}
void ProductOccurrence::SetMaterialAndVisualisationSetup(const MaterialAndVisualisationInfosArray& setup) {
    StoreArray(d, d->MaterialAndVisualisationSetup, setup);
}

// Despite the singular name this is a list, which may hold several cameras.
const Graph::CameraArray& ProductOccurrence::GetCamera() const { return CachedArray<Graph::CameraArray>(d, d->Camera); }
Graph::CameraArray& ProductOccurrence::GetCamera() { return CachedArray<Graph::CameraArray>(d, d->Camera); }
void ProductOccurrence::SetCamera(const Graph::CameraArray& cameras) { StoreArray(d, d->Camera, cameras); }

// Also a list. It comes from the cached field, whereas PartDefinition::FeatureTreesGet queries the
// SDK on every call and returns a list of its own.
const FRM::FeatureTreeArray& ProductOccurrence::GetFeatureTree() const {
    return CachedArray<FRM::FeatureTreeArray>(d, d->FeatureTree);
}
FRM::FeatureTreeArray& ProductOccurrence::GetFeatureTree() {
    return CachedArray<FRM::FeatureTreeArray>(d, d->FeatureTree);
}
void ProductOccurrence::SetFeatureTree(const FRM::FeatureTreeArray& trees) { StoreArray(d, d->FeatureTree, trees); }

YkrStatus ProductOccurrence::SetProductPrototype(const ProductOccurrence& prototype) {
    const YkrHandle handle = prototype.GetId(); // Before the drop: the argument may be the cached prototype.
    // The SDK changes the prototype itself, so the cached entity is dropped; GetPrototype could
    // otherwise return the former one.
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->Prototype); },
        [&] { return Call(YkrAsmProductOccurrenceSetProductPrototype, GetId(), handle); });
}

YkrStatus ProductOccurrence::AddView(Mkp::View& view) {
    const YkrHandle handle = view.GetId(); // Before the drop: the argument may be one of the cached views.
    // Follows the pattern of SetProductPrototype, here with the cached view array.
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Views); },
        [&] { return Call(YkrAsmProductOccurrenceAddView, GetId(), handle); });
}

YkrStatus ProductOccurrence::DeepCopy(ProductOccurrence& copy) const {
    // The handle of the new occurrence arrives in a cell from ReceiveEntity and ends up in `copy`;
    // this occurrence only supplies its handle.
    return ReceiveEntity(copy,
                         [&](YkrHandle* created) { return Call(YkrAsmProductOccurrenceDeepCopy, GetId(), created); });
}

YkrStatus ProductOccurrence::Unload() { return Call(YkrAsmProductOccurrenceUnload, GetId()); }

YkrStatus ProductOccurrence::ComputeBoundingBox(BoundingBox& box) const {
    // The same SDK call serves model files and parts; only the handle differs.
    return Call(YkrMiscComputeBoundingBox, GetId(), nullptr, DataOf(box));
}

// The layers come as records and not as handles, and go back through ReleaseLayerList. The status
// is not passed on, so a failure cannot be told from an occurrence without layers.
LayerArray ProductOccurrence::GetLayerList() const {
    LayerArray list;
    ReceiveList<ReleaseLayerList>(list, [&](std::uint32_t* count, YkrAsmLayer** layers) {
        return Call(YkrAsmProductOccurrenceGetLayerList, GetId(), count, layers);
    });
    return list;
}

YkrStatus ProductOccurrence::GetFilePathName(UTF8String& text) const {
    return QueryText(YkrAsmProductOccurrenceGetFilePathName, GetId(), text);
}

YkrStatus ProductOccurrence::GetIdentifier(UTF8String& text) const {
    return QueryText(YkrAsmProductOccurrenceGetIdentifier, GetId(), text);
}

YkrStatus ProductOccurrence::GetOriginalFilePathName(UTF8String& text) const {
    return QueryText(YkrAsmProductOccurrenceGetOriginalFilePathName, GetId(), text);
}

// Reports only whether the query succeeds. The path itself is not delivered through `text`; the
// UTF8String overload is the one that returns it.
YkrStatus ProductOccurrence::GetFilePathName(char* text) const {
    return QueryAndDiscardText(YkrAsmProductOccurrenceGetFilePathName, GetId(), text);
}

YkrStatus ProductOccurrence::GetIdentifier(char* text) const {
    // Gives the status alone, like the overload for the file path.
    return QueryAndDiscardText(YkrAsmProductOccurrenceGetIdentifier, GetId(), text);
}

YkrStatus ProductOccurrence::GetOriginalFilePathName(char* text) const {
    // Here too the text is dropped and the status kept.
    return QueryAndDiscardText(YkrAsmProductOccurrenceGetOriginalFilePathName, GetId(), text);
}

} // namespace Ykr::Asm
