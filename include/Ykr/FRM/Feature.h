#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/FRM/DoubleData.h>
#include <Ykr/FRM/FeatureGeomEntities.h>
#include <Ykr/FRM/FeatureLinkedItem.h>
#include <Ykr/FRM/FeatureType.h>
#include <Ykr/FRM/IntegerData.h>
#include <Ykr/FRM/Parameter.h>
#include <Ykr/FRM/StringData.h>
#include <Ykr/Sdk/FRM.h>

namespace Ykr::FRM {

/// A node of a feature tree. Commit() does nothing, so what the setters change stays in the wrapper until the next
/// Fetch().
class YKR_API Feature final : public AbstractEntity {
    YKR_ENTITY(Feature)

public:
    const FeatureType& GetType() const;
    FeatureType& GetType();
    void SetType(const FeatureType& type);

    const ParameterArray& GetParameters() const;
    ParameterArray& GetParameters();
    void SetParameters(const ParameterArray& parameters);

    EYkrFRMDataType GetDataType() const;
    void SetDataType(EYkrFRMDataType dataType);

    const FeatureLinkedItemArray& GetConnections() const;
    FeatureLinkedItemArray& GetConnections();
    void SetConnections(const FeatureLinkedItemArray& connections);

    YkrBool GetIsNode() const;
    void SetIsNode(signed char isNode);

    YkrBool GetIsSubTree() const;
    void SetIsSubTree(signed char isSubTree);

    /// @name What the SDK computes on request
    /// A failure is not reported: the result is then empty. A null handle is passed on to the SDK.
    /// @{
    UTF8String GetTypeAsString() const;
    StringData GetStringData() const;
    DoubleData GetDoubleData() const;
    IntegerData GetIntegerData() const;
    FeatureGeomEntities ExtractGeomEntities() const;
    /// @}

    /// `text` is replaced whatever the status, by the null string if the SDK gives none; while nothing is loaded, -201
    /// comes back and `text` stays as it is.
    YkrStatus GetEnumData(int& value, UTF8String& text) const;
};

} // namespace Ykr::FRM
