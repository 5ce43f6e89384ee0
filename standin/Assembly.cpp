// Model files and the product structure.

#include "Modules.h"
#include "Store.h"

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

} // namespace

void ServeAssembly() {
    Serve(YkrAsmModelFileGet, YkrAsmModelFileCreate, YkrAsmFilterGet, YkrAsmFilterCreate);

    Serve(YkrAsmProductOccurrenceGet, YkrAsmProductOccurrenceCreate, YkrAsmProductOccurrenceEdit);
    YkrAsmProductOccurrenceAddView = AddViewTo<YkrAsmProductOccurrenceData>;
    YkrAsmProductOccurrenceSetProductPrototype = SetProductPrototype;

    Serve(YkrAsmPartDefinitionGet, YkrAsmPartDefinitionCreate, YkrAsmPartDefinitionEdit);
    YkrAsmPartDefinitionAddView = AddViewTo<YkrAsmPartDefinitionData>;
}

} // namespace StandIn
