#pragma once

// Small classes that use every mechanism, over an SDK of three functions.

#include "runtime/Bindings.h"
#include "support/Sdk.h"

#include <map>

namespace Ykr::Test {

struct LabelData {
    std::uint16_t StructSize = sizeof(LabelData);
    char* Text{};
    YkrVector3dData Anchor;
};
template <class Visitor> void VisitBuffers(LabelData& label, Visitor& visit) { visit.Texts(label.Text); }

struct ShapeData {
    std::uint16_t StructSize = sizeof(ShapeData);
    char* Name{};
    YkrHandle Neighbor{};
    LabelData Title;
    LabelData* Note{};
    YkrHandle* Parts{};
    std::uint32_t PartCount{};
    LabelData* Labels{};
    double* Weights{};
    std::int32_t TagCount{};
    LabelData** Tags{};
    std::uint32_t LoopCount{};
    std::uint32_t* LoopSizes{};
    std::uint32_t** Indexes{};
    YkrBool** Senses{};
    std::uint32_t Rows{};
    std::uint32_t Columns{};
    char** Cells{};
    std::uint32_t ValueType{};
    char* Value{};
    std::uint32_t NameCount{};
    char** Names{};
};
template <class Visitor> void VisitBuffers(ShapeData& shape, Visitor& visit) {
    visit.Texts(shape.Name);
    visit.Embedded(shape.Title);
    visit.Optional(shape.Note);
    visit.Arrays(shape.PartCount, shape.Parts, shape.Labels, shape.Weights);
    visit.MayBeNull(shape.Weights);
    visit.Arrays(shape.TagCount, shape.Tags);
    visit.Jagged(shape.LoopCount, shape.LoopSizes, shape.Indexes, shape.Senses);
    visit.Grids(shape.Rows, shape.Columns, shape.Cells);
    visit.Datum(shape.ValueType, shape.Value, [](std::uint32_t type) { return type == 1 ? YkrTextDatum : 0; });
    visit.Arrays(shape.NameCount, shape.Names);
}

struct SampleSdk {
    ~SampleSdk() {
        for (auto& entry : shapes)
            DataRelease(entry.second);
    }

    std::map<YkrHandle, ShapeData> shapes;
    int fetches = 0;
    int releases = 0;
    YkrHandle lastOwner = nullptr;
};
inline std::unique_ptr<SampleSdk> sampleSdk;

inline YkrGet<ShapeData>* ShapeGet = [](YkrHandle shape, ShapeData* data) {
    ++(shape ? sampleSdk->fetches : sampleSdk->releases);
    if (!shape)
        DataRelease(*data);
    else if (sampleSdk->shapes.count(shape) == 0)
        return kSdkFailure;
    else
        DataCopy(*data, sampleSdk->shapes[shape]);
    return YkrStatusSuccess;
};
inline YkrCreateIn<ShapeData>* ShapeCreate = [](YkrHandle owner, const ShapeData* data, YkrHandle* created) {
    sampleSdk->lastOwner = owner;
    *created = FakeHandle(sampleSdk->shapes.size() + 1);
    DataCopy(sampleSdk->shapes[*created], *data);
    return YkrStatusSuccess;
};
inline YkrEdit<ShapeData>* ShapeEdit = [](const ShapeData* data, YkrHandle shape) {
    DataCopy(sampleSdk->shapes[shape], *data);
    return YkrStatusSuccess;
};

class Label;
class Shape;
using LabelArray = RecordArray<Label>;
using TagArray = PointerArray<Label, std::int32_t>;
using ShapeArray = HandleArray<Shape>;

} // namespace Ykr::Test

namespace Ykr::Detail {
template <> struct Binding<Test::Label> : Value<Test::LabelData> {
    static void AdditionalDefault(Data& label) { CopyCString(label.Text, "default"); }
};
template <>
struct Binding<Test::Shape> : Editable<Test::ShapeData, Test::ShapeGet, Test::ShapeCreate, Test::ShapeEdit> {};
} // namespace Ykr::Detail

namespace Ykr::Test {

class Label final {
    YKR_VALUE(Label)

public:
    explicit Label(const UTF8String& text) : Label() { StoreText(d->Text, text); }
    UTF8String GetText() const { return d->Text; }
    Vector3d& GetAnchor() const { return CachedRecord<Vector3d>(d, d->Anchor); }
};

class Shape final : public AbstractEntity {
    YKR_ENTITY(Shape)

public:
    explicit Shape(const Entity& owner) : d(NewNode(ClassInfo(), owner.GetId())) {}
    operator Entity() const { return SharingCellOf<Entity>(*this); }

    UTF8String GetName() const { return d->Name; }
    void SetName(const UTF8String& name) { StoreText(d, d->Name, name); }
    Shape& GetNeighbor() const { return CachedEntity<Shape>(d, d->Neighbor); }
    void SetNeighbor(const Shape& neighbor) { StoreHandle(d, d->Neighbor, neighbor); }
    Label& GetTitle() const { return CachedRecord<Label>(d, d->Title); }
    Label& GetNote() const { return CachedRecord<Label>(d, d->Note); }
    void SetNote(const Label& note) { StoreRecord(d, d->Note, note); }
    ShapeArray& GetParts() const { return CachedArray<ShapeArray>(d, d->Parts); }
    void SetParts(const ShapeArray& parts) { StoreArray(d, d->Parts, parts); }
    LabelArray& GetLabels() const { return CachedArray<LabelArray>(d, d->Labels); }
    DoubleArray& GetWeights() const { return CachedArray<DoubleArray>(d, d->Weights); }
    TagArray& GetTags() const { return CachedArray<TagArray>(d, d->Tags); }
    UTF8StringArray& GetNames() const { return CachedArray<UTF8StringArray>(d, d->Names); }
    UTF8StringRef Cell(unsigned int index) const {
        return TextSlotView(*d.Get(), Detail::OffsetIn(*d.Get(), &d->Cells), index);
    }
    UnsignedLongArray& GetIndexes(unsigned int loop) const { return CachedRow<UnsignedLongArray>(d, d->Indexes, loop); }
    BoolArray& GetSenses(unsigned int loop) const { return CachedRow<BoolArray>(d, d->Senses, loop); }
};

} // namespace Ykr::Test
