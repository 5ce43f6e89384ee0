// Model files and the product structure.

#include "Lists.h"
#include "Modules.h"
#include "SampleModel.h"
#include "Store.h"

#include <string>

namespace StandIn {
namespace {

/// Stores what `change` makes of a shallow copy of the entity's structure.
template <class Data, class Change> YkrStatus ChangeStored(YkrHandle entity, Change change) {
    if (const YkrStatus status = CheckEntity(entity))
        return status;
    const Data* const stored = Find<Data>(entity);
    if (!stored)
        return kWrongType;
    Data changed = *stored;
    change(changed);
    Put(entity, changed);
    return YkrStatusSuccess;
}

template <class Data> YkrStatus AddViewTo(YkrHandle owner, YkrHandle view) {
    if (const YkrStatus status = CheckEntity(view))
        return status;
    std::vector<YkrHandle> views;
    return ChangeStored<Data>(owner, [&](Data& data) {
        views.assign(data.Views, data.Views + data.ViewCount);
        views.push_back(view);
        data.Views = views.data();
        ++data.ViewCount;
    });
}

YkrStatus SetProductPrototype(YkrHandle occurrence, YkrHandle prototype) {
    return ChangeStored<YkrAsmProductOccurrenceData>(occurrence, [&](auto& data) { data.Prototype = prototype; });
}

/// A null occurrence takes a list back.
YkrStatus GetLayerList(YkrHandle occurrence, std::uint32_t* count, YkrAsmLayer** layers) {
    if (!occurrence)
        return TakeBack(*count, layers);
    if (const YkrStatus status = CheckEntity(occurrence))
        return status;
    std::vector<YkrAsmLayer> found;
    if (const OccurrenceLayers* const stored = Find<OccurrenceLayers>(occurrence))
        found.assign(stored->Layers, stored->Layers + stored->Count);
    LendList(found, count, layers);
    return YkrStatusSuccess;
}

YkrStatus LoadSample(const char* path, const YkrRWParamsLoadData* params, YkrHandle* model) {
    if (!IsRunning())
        return kNotInitialized;
    if (const YkrStatus status = CheckData(params))
        return status;
    if (!path || std::string_view(path) != kSampleModelName)
        return kUnknownFile;
    *model = BuildSampleModel();
    return YkrStatusSuccess;
}

YkrStatus LoadSampleFromFiles(const char* root, std::uint32_t /*count*/, const char** /*names*/, const char** /*paths*/,
                              const YkrRWParamsLoadData* params, YkrHandle* model) {
    return LoadSample(root, params, model);
}

YkrStatus LoadSampleFromPrcFile(const char* path, YkrHandle* helper, YkrHandle* model) {
    const YkrRWParamsLoadData defaults;
    const YkrStatus status = LoadSample(path, &defaults, model);
    if (status == YkrStatusSuccess && helper)
        *helper = NewEntity(YkrEntityTypeUnknown);
    return status;
}

YkrStatus LoadSampleFromPrcStream(const char* buffer, std::uint32_t length, YkrHandle* helper, YkrHandle* model) {
    if (!buffer && length != 0)
        return kInvalidArgument;
    return LoadSampleFromPrcFile(std::string(buffer, buffer + length).c_str(), helper, model);
}

} // namespace

void ServeAssembly() {
    Serve(YkrAsmModelFileGet, YkrAsmModelFileCreate, YkrAsmFilterGet, YkrAsmFilterCreate);
    YkrAsmModelFileLoadFromFile = YkrAsmModelFileLoadFromXMLFile = YkrAsmModelFileLoadFromXMLStream = LoadSample;
    YkrAsmModelFileLoadFromPRCFiles = YkrAsmModelFileLoadFromMultiplePrcFile = LoadSampleFromFiles;
    YkrAsmModelFileLoadFromPrcFile = LoadSampleFromPrcFile;
    YkrAsmModelFileLoadFromPrcStream = LoadSampleFromPrcStream;

    Serve(YkrAsmProductOccurrenceGet, YkrAsmProductOccurrenceCreate, YkrAsmProductOccurrenceEdit);
    YkrAsmProductOccurrenceAddView = AddViewTo<YkrAsmProductOccurrenceData>;
    YkrAsmProductOccurrenceSetProductPrototype = SetProductPrototype;
    YkrAsmProductOccurrenceGetLayerList = GetLayerList;
    Serve(YkrAsmProductOccurrenceGetCat, YkrAsmProductOccurrenceGetCV5, YkrAsmProductOccurrenceGetInv,
          YkrAsmProductOccurrenceGetJT, YkrAsmProductOccurrenceGetProe, YkrAsmProductOccurrenceGetSLW,
          YkrAsmProductOccurrenceGetUg);

    Serve(YkrAsmPartDefinitionGet, YkrAsmPartDefinitionCreate, YkrAsmPartDefinitionEdit);
    YkrAsmPartDefinitionAddView = AddViewTo<YkrAsmPartDefinitionData>;
}

} // namespace StandIn
