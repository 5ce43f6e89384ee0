// The global tables. Each row is an entity of the store; equal rows are not merged.

#include "Modules.h"
#include "Store.h"

namespace StandIn {
namespace {

using Rows = std::vector<YkrHandle>;

struct GlobalTables {
    YkrHandle handle = nullptr;
    Rows colors;
    Rows pictures;
    Rows textureDefinitions;
    Rows materials;
    Rows textureApplications;
    Rows linePatterns;
    Rows styles;
    Rows fillPatterns;
    Rows fonts;
};

using GlobalTable = Rows GlobalTables::*;

YkrStatus GetGlobalPointer(YkrHandle* global) {
    if (!IsRunning())
        return kNotInitialized;
    YkrHandle& handle = SessionState<GlobalTables>().handle;
    if (!handle)
        handle = Add(YkrGlobalData{});
    *global = handle;
    return YkrStatusSuccess;
}

YkrStatus GetGlobalCounts(YkrHandle global, YkrGlobalData* counts) {
    const YkrStatus status = Get(global, counts);
    if (status != YkrStatusSuccess || !global)
        return status;
    const auto& tables = SessionState<GlobalTables>();
    const auto sizeOf = [](const Rows& rows) { return static_cast<std::uint32_t>(rows.size()); };
    counts->ColorsSize = sizeOf(tables.colors);
    counts->PicturesSize = sizeOf(tables.pictures);
    counts->TextureDefinitionsSize = sizeOf(tables.textureDefinitions);
    counts->MaterialsSize = sizeOf(tables.materials);
    counts->LinePatternsSize = sizeOf(tables.linePatterns);
    counts->StylesSize = sizeOf(tables.styles);
    counts->FillPatternsSize = sizeOf(tables.fillPatterns);
    return YkrStatusSuccess;
}

template <GlobalTable Table, class Data> YkrStatus GetRow(std::uint32_t index, Data* data) {
    const Rows& rows = SessionState<GlobalTables>().*Table;
    return index < rows.size() ? Give(rows[index], data) : kInvalidArgument;
}

template <GlobalTable Table, class Data> YkrStatus InsertRow(const Data* data, std::uint32_t* index) {
    YkrHandle row = nullptr;
    const YkrStatus status = Create(data, &row);
    if (status != YkrStatusSuccess)
        return status;
    Rows& rows = SessionState<GlobalTables>().*Table;
    *index = static_cast<std::uint32_t>(rows.size());
    rows.push_back(row);
    return YkrStatusSuccess;
}

template <GlobalTable Table, class Data> void ServeTable(YkrGetRow<Data>*& get, YkrInsertRow<Data>*& insert) {
    get = GetRow<Table, Data>;
    insert = InsertRow<Table, Data>;
}

YkrStatus GetFillPatternType(std::uint32_t index, YkrEEntityType* type) {
    const Rows& rows = SessionState<GlobalTables>().fillPatterns;
    if (index >= rows.size())
        return kInvalidArgument;
    *type = TypeOfEntity(rows[index]);
    return YkrStatusSuccess;
}

/// Every font counts as a family of its own, with one style and one size.
YkrStatus CreateFontKey(const YkrFontData* font, YkrFontKeyData* key) {
    std::uint32_t family = 0;
    const YkrStatus status = InsertRow<&GlobalTables::fonts>(font, &family);
    if (status != YkrStatusSuccess)
        return status;
    *key = {};
    key->FontFamilyIndex = static_cast<std::int32_t>(family);
    key->Attributes = font->Attributes;
    return YkrStatusSuccess;
}

YkrStatus GetFont(const YkrFontKeyData* key, YkrFontData* font) {
    return GetRow<&GlobalTables::fonts>(static_cast<std::uint32_t>(key->FontFamilyIndex), font);
}

} // namespace

void ServeGlobal() {
    YkrGlobalGetPointer = GetGlobalPointer;
    YkrGlobalGet = GetGlobalCounts;
    YkrGlobalGetFillPatternType = GetFillPatternType;
    YkrGlobalFontKeyCreate = CreateFontKey;
    YkrGlobalFontKeyGet = GetFont;

    ServeTable<&GlobalTables::colors>(YkrGlobalGetGraphRgbColorData, YkrGlobalInsertGraphRgbColor);
    ServeTable<&GlobalTables::pictures>(YkrGlobalGetGraphPictureData, YkrGlobalInsertGraphPicture);
    ServeTable<&GlobalTables::textureDefinitions>(YkrGlobalGetGraphTextureDefinitionData,
                                                  YkrGlobalInsertGraphTextureDefinition);
    ServeTable<&GlobalTables::materials>(YkrGlobalGetGraphMaterialData, YkrGlobalInsertGraphMaterial);
    ServeTable<&GlobalTables::textureApplications>(YkrGlobalGetGraphTextureApplicationData,
                                                   YkrGlobalInsertGraphTextureApplication);
    ServeTable<&GlobalTables::linePatterns>(YkrGlobalGetGraphLinePatternData, YkrGlobalInsertGraphLinePattern);
    ServeTable<&GlobalTables::styles>(YkrGlobalGetGraphStyleData, YkrGlobalInsertGraphStyle);
    ServeTable<&GlobalTables::fillPatterns>(YkrGlobalGetGraphDottingPatternData, YkrGlobalInsertGraphDottingPattern);
    ServeTable<&GlobalTables::fillPatterns>(YkrGlobalGetGraphHatchingPatternData, YkrGlobalInsertGraphHatchingPattern);
    ServeTable<&GlobalTables::fillPatterns>(YkrGlobalGetGraphSolidPatternData, YkrGlobalInsertGraphSolidPattern);
    ServeTable<&GlobalTables::fillPatterns>(YkrGlobalGetGraphVPicturePatternData, YkrGlobalInsertGraphVPicturePattern);

    Serve(YkrGraphTextureTransformationGet, YkrGraphTextureTransformationCreate);
}

} // namespace StandIn
