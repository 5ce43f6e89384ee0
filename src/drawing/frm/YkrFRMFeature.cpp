/*
 * Exposes a feature in two ways. The accessors at the top work on the record behind `d`, which
 * holds its type, parameters, connections, data type and two flags. The later methods put a new
 * question to the SDK on each call, passing the handle from GetId, and give the answer back by
 * value or through output parameters.
 */
#include <Ykr/FRM/Feature.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_ENTITY(Feature)

const FeatureType& Feature::GetType() const { return CachedRecord<FeatureType>(d, d->Type); }
FeatureType& Feature::GetType() { return CachedRecord<FeatureType>(d, d->Type); }
void Feature::SetType(const FeatureType& type) { StoreRecord(d, d->Type, type); }

const ParameterArray& Feature::GetParameters() const { return CachedArray<ParameterArray>(d, d->Parameters); }
ParameterArray& Feature::GetParameters() { return CachedArray<ParameterArray>(d, d->Parameters); }
void Feature::SetParameters(const ParameterArray& parameters) { StoreArray(d, d->Parameters, parameters); }

EYkrFRMDataType Feature::GetDataType() const { return d->DataType; }
void Feature::SetDataType(EYkrFRMDataType dataType) { d->DataType = dataType; }

const FeatureLinkedItemArray& Feature::GetConnections() const {
    return CachedArray<FeatureLinkedItemArray>(d, d->Connections);
}
FeatureLinkedItemArray& Feature::GetConnections() { return CachedArray<FeatureLinkedItemArray>(d, d->Connections); }
void Feature::SetConnections(const FeatureLinkedItemArray& connections) { StoreArray(d, d->Connections, connections); }

YkrBool Feature::GetIsNode() const { return d->IsNode; }
// This flag and IsSubTree are separate fields; setting one leaves the other alone.
void Feature::SetIsNode(signed char isNode) { d->IsNode = ToFlag(isNode); }

YkrBool Feature::GetIsSubTree() const { return d->IsSubTree; }
void Feature::SetIsSubTree(signed char isSubTree) { d->IsSubTree = ToFlag(isSubTree); }

namespace {

/// A failed query gives the empty value, and what the SDK wrote into it is freed here.
template <class Result> Result QueryFeature(YkrGet<Detail::DataType<Result>>* query, YkrHandle feature) {
    // The same object is returned on both paths, so an empty result can mean that there are no
    // values or that the query failed. The status is not passed on.
    Result result;
    // The lambda puts the feature's handle in front of the data pointer that ReceiveData supplies.
    // The type of `query` is tied to Result, so the compiler refuses a getter that fills another
    // data struct.
    if (ReceiveData(result, [&](Detail::DataType<Result>* data) { return Call(query, feature, data); }) !=
        YkrStatusSuccess)
        ResetData(result);
    return result;
}

} // namespace

UTF8String Feature::GetTypeAsString() const {
    // Null at the start, so that a call that writes nothing still leaves a defined pointer for the
    // conversion in the return statement.
    char* sdkText = nullptr;
    Call(YkrFRMFeatureGetTypeAsString, GetId(), &sdkText);
    return sdkText;
}

StringData Feature::GetStringData() const { return QueryFeature<StringData>(YkrFRMStringDataGet, GetId()); }
DoubleData Feature::GetDoubleData() const { return QueryFeature<DoubleData>(YkrFRMDoubleDataGet, GetId()); }
IntegerData Feature::GetIntegerData() const { return QueryFeature<IntegerData>(YkrFRMIntegerDataGet, GetId()); }

FeatureGeomEntities Feature::ExtractGeomEntities() const {
    return QueryFeature<FeatureGeomEntities>(YkrFRMFeatureGeomEntitiesExtract, GetId());
}

YkrStatus Feature::GetEnumData(int& value, UTF8String& text) const {
    // Without this early return the code below would go on to assign `text`.
    if (!IsLoaded()) // The text stays as it was.
        return YkrStatusNotLoaded;
    char* sdkText = nullptr;
    // `value` is the caller's own variable, written directly by the SDK, whereas the text arrives
    // as a raw pointer and is converted afterwards.
    const YkrStatus status = Call(YkrFRMEnumDataGet, GetId(), &value, &sdkText);
    // Assigned whatever the status, so past the first check a failed call replaces the text too.
    // Callers must look at the status before they use it.
    text = sdkText;
    return status;
}

} // namespace Ykr::FRM
