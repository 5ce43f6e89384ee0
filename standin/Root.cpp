// Names, attributes, graphics and transformations.

#include "Modules.h"
#include "Store.h"

#include <algorithm>
#include <string>

namespace StandIn {
namespace {

using AttributeList = std::vector<YkrHandle>;

/// Lets `change(AttributeList&)` work on a copy of an entity's attributes, and keeps the result if it returns 0.
template <class Change> YkrStatus ChangeAttributes(YkrHandle entity, Change change) {
    // The entity is checked before `change` runs, so an unknown handle is reported ahead of any
    // bad argument.
    if (const YkrStatus status = CheckEntity(entity); status != YkrStatusSuccess)
        return status;

    const YkrRootBaseData* const stored = Find<YkrRootBaseData>(entity);
    // An entity without base data starts from an empty structure, so its first attribute also
    // gives it that data. Where there is some, the other fields are carried over.
    YkrRootBaseData root = stored ? *stored : YkrRootBaseData{};
    AttributeList list(root.Attributes, root.Attributes + root.AttributesSize);
    // Leaving before Put means that a failed change keeps the stored attributes as they were.
    if (const YkrStatus status = change(list); status != YkrStatusSuccess)
        return status;

    root.AttributesSize = static_cast<std::uint32_t>(list.size());
    // Points into the local list, which therefore has to live until Put is done. An empty list is
    // stored as null with size 0.
    root.Attributes = list.empty() ? nullptr : list.data();
    Put(entity, root);
    return YkrStatusSuccess;
}

YkrStatus AppendAttributes(YkrHandle entity, std::uint32_t count, const YkrHandle* attributes) {
    return ChangeAttributes(entity, [&](AttributeList& list) {
        // Find serves as the test, null meaning that the handle is no attribute. One such handle
        // rejects the whole batch, and a count of 0 passes and adds nothing.
        if (!std::all_of(attributes, attributes + count, Find<YkrMiscAttributeData>))
            return kWrongType;
        list.insert(list.end(), attributes, attributes + count);
        return YkrStatusSuccess;
    });
}

YkrStatus InsertAttribute(YkrHandle entity, YkrHandle attribute) { return AppendAttributes(entity, 1, &attribute); }

/// Appends a new attribute that holds one text.
YkrStatus AddTextAttribute(YkrHandle entity, const char* title, const char* value) {
    return ChangeAttributes(entity, [&](AttributeList& list) {
        if (!title || !value)
            return kInvalidArgument;
        // The structures take pointers to writable text, so they get local copies, which stay
        // alive until Add has run.
        std::string titleText = title;
        std::string valueText = value;

        YkrMiscSingleAttributeData single;
        single.AttributeDataType = YkrAttributeDataTypeString;
        single.AttributeData = valueText.data();
        YkrMiscAttributeData attribute;
        attribute.Title = titleText.data();
        attribute.SingleAttributesSize = 1;
        attribute.SingleAttributes = &single;
        list.push_back(Add(attribute));
        return YkrStatusSuccess;
    });
}

YkrStatus RemoveAllAttributes(YkrHandle entity) {
    return ChangeAttributes(entity, [](AttributeList& list) {
        list.clear();
        return YkrStatusSuccess;
    });
}

YkrStatus RemoveAttributesTitled(YkrHandle entity, const char* title) {
    // Compares with the title without a null test, so it may run only after the change below has
    // ruled out null.
    const auto hasTitle = [&](YkrHandle handle) {
        const YkrMiscAttributeData* const attribute = Find<YkrMiscAttributeData>(handle);
        return attribute && attribute->Title && std::string_view(attribute->Title) == title;
    };
    return ChangeAttributes(entity, [&](AttributeList& list) {
        if (!title)
            return kInvalidArgument;
        // Removes all matches and keeps the order of the rest: A, B, A without A leaves B. Finding
        // no match is a success too.
        list.erase(std::remove_if(list.begin(), list.end(), hasTitle), list.end());
        return YkrStatusSuccess;
    });
}

YkrStatus RemoveAttributeAt(YkrHandle entity, std::uint32_t index) {
    return ChangeAttributes(entity, [&](AttributeList& list) {
        // With three attributes, the indexes 0 to 2 are valid. After a removal the later ones move
        // down by one, so old index 2 becomes 1 when 0 is removed.
        if (index >= list.size())
            return kInvalidArgument;
        list.erase(list.begin() + index);
        return YkrStatusSuccess;
    });
}

} // namespace

void ServeRoot() {
    // Base data is read and written as a facet of an entity, so these use GetFacet and SetFacet
    // instead of Serve.
    YkrRootBaseGet = GetFacet<YkrRootBaseData>;
    YkrRootBaseSet = SetFacet<YkrRootBaseData>;
    YkrRootBaseWithGraphicsGet = GetFacet<YkrRootBaseWithGraphicsData>;
    YkrRootBaseWithGraphicsSet = SetFacet<YkrRootBaseWithGraphicsData>;

    YkrMiscRootBaseInsertAttribute = InsertAttribute;
    YkrRootBaseAttributeAdd = AddTextAttribute;
    YkrRootBaseAttributeAppend = AppendAttributes;
    YkrRootBaseAttributeRemove = RemoveAttributesTitled;
    YkrRootBaseAttributeRemoveAll = RemoveAllAttributes;
    YkrRootBaseAttributeRemoveAt = RemoveAttributeAt;

    Serve(YkrGraphicsGet, YkrGraphicsCreate);
    Serve(YkrMiscAttributeGet, YkrMiscAttributeCreate);
    Serve(YkrMiscCartesianTransformationGet, YkrMiscCartesianTransformationCreate);
    Serve(YkrMiscGeneralTransformationGet, YkrMiscGeneralTransformationCreate);
}

} // namespace StandIn
