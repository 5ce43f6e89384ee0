/*
 * Checks, field by field, what DataMove and DataCopy do to a range of SDK structures. A case fills
 * two structures with different byte patterns, runs the move and then the copy, and reads from the
 * bytes which side a value came from. Two behaviours are told apart: by fields, where both size
 * fields stay put and a move swaps one field, and whole, where the source overwrites the
 * destination. The table at the end picks the behaviour and the fields for a structure.
 */
#include <Ykr/Memory.h>
#include <Ykr/Sdk/Crv.h>
#include <Ykr/Sdk/Drawing.h>
#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/HLR.h>
#include <Ykr/Sdk/Material.h>
#include <Ykr/Sdk/Math.h>
#include <Ykr/Sdk/Operations.h>
#include <Ykr/Sdk/PDF.h>
#include <Ykr/Sdk/PDF3D.h>
#include <Ykr/Sdk/PDFGraphics.h>
#include <Ykr/Sdk/PDFWidgets.h>
#include <Ykr/Sdk/RW.h>
#include <Ykr/Sdk/Topo.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Ykr::Test {
namespace {

/// A structure as a source or a destination: its size field, one field that is swapped and the records that go one
/// way each hold bytes that tell the two apart.
template <class Structure, class Field> void Mark(Structure& structure, Field& field, unsigned char mark) {
    // Assigned as a number, not filled with bytes, so the checks can compare the size field with
    // the mark directly, whatever its width.
    structure.StructSize = mark;
    // The bytes need not form a meaningful value of the field's type, so Holds compares bytes as
    // well. A pointer field must not be marked, as it would then hold no valid address.
    std::memset(static_cast<void*>(&field), mark, sizeof field);
}

template <class Field> bool Holds(const Field& field, unsigned char mark) {
    std::vector<unsigned char> expected(sizeof field, mark);
    return std::memcmp(&field, expected.data(), sizeof field) == 0;
}

// The marks must differ from each other and from zero, or a field that was left alone could pass
// for one that was copied.
constexpr unsigned char kDestination = 0x11;
constexpr unsigned char kSource = 0x22;

// Marks the size field and the first listed field, then the one-way records through a comma fold,
// which expands to nothing when none are listed.
template <class Structure, auto Marked, auto... OneWay> void MarkAll(Structure& structure, unsigned char mark) {
    Mark(structure, structure.*Marked, mark);
    (std::memset(static_cast<void*>(&(structure.*OneWay)), mark, sizeof(structure.*OneWay)), ...);
}

/// A structure copied and moved by fields: each side keeps its size field, a move swaps the field `Swapped` and
/// copies each record of `OneWay` from the source, which keeps its own, and a copy takes both.
template <class Structure, auto Swapped, auto... OneWay> void ExpectByFields() {
    Structure destination{}, source{};
    MarkAll<Structure, Swapped, OneWay...>(destination, kDestination);
    MarkAll<Structure, Swapped, OneWay...>(source, kSource);
    // The destination comes first. Afterwards the swapped field reads 0x22 in the destination and
    // 0x11 in the source, while a one-way record reads 0x22 on both sides.
    DataMove(destination, source);
    EXPECT_EQ(destination.StructSize, kDestination);
    EXPECT_EQ(source.StructSize, kSource);
    EXPECT_TRUE(Holds(destination.*Swapped, kSource));
    EXPECT_TRUE(Holds(source.*Swapped, kDestination));
    // An empty pack makes a fold over && true, so structures without one-way records pass this
    // check and the next untested.
    EXPECT_TRUE((Holds(destination.*OneWay, kSource) && ...));
    EXPECT_TRUE((Holds(source.*OneWay, kSource) && ...));

    // The move left 0x11 in the source's swapped field. Without marking both sides afresh, the
    // copy would bring that value over and the check for 0x22 would fail.
    MarkAll<Structure, Swapped, OneWay...>(destination, kDestination);
    MarkAll<Structure, Swapped, OneWay...>(source, kSource);
    DataCopy(destination, source);
    EXPECT_EQ(destination.StructSize, kDestination);
    EXPECT_TRUE(Holds(destination.*Swapped, kSource));
    EXPECT_TRUE((Holds(destination.*OneWay, kSource) && ...));
}

/// A structure without pointers that is copied and moved whole, its size field included.
template <class Structure, auto Field> void ExpectWhole() {
    Structure destination{}, source{};
    MarkAll<Structure, Field>(destination, kDestination);
    MarkAll<Structure, Field>(source, kSource);
    DataMove(destination, source);
    EXPECT_EQ(destination.StructSize, kSource);
    EXPECT_TRUE(Holds(destination.*Field, kSource));
    // A move that exchanged the two sides would leave 0x11 here.
    EXPECT_TRUE(Holds(source.*Field, kSource));

    // The source's field still holds 0x22, so the destination alone is marked again. Without this,
    // a copy that did nothing would pass.
    MarkAll<Structure, Field>(destination, kDestination);
    DataCopy(destination, source);
    EXPECT_EQ(destination.StructSize, kSource);
    EXPECT_TRUE(Holds(destination.*Field, kSource));
}

// Each instantiated check is a plain function without parameters, so structures of unrelated types
// fit behind one pointer type.
struct StructureCase {
    std::string name;
    void (*check)();
};

class StructureCopies : public testing::TestWithParam<StructureCase> {};

TEST_P(StructureCopies, LeaveOrTakeTheSizeFieldAndMoveEmbeddedRecordsOneWay) { GetParam().check(); }

// Field order matters in an ExpectByFields entry: the first field is expected to be swapped, the
// rest to go one way. The names become test name suffixes, so they must be unique and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Runtime, StructureCopies,
    testing::ValuesIn(std::vector<StructureCase>{
        {"PolyLine", ExpectByFields<YkrCrvPolyLineData, &YkrCrvPolyLineData::Is2D, &YkrCrvPolyLineData::Trsf,
                                    &YkrCrvPolyLineData::Param>},
        {"Intersection", ExpectByFields<YkrCrvIntersectionData, &YkrCrvIntersectionData::EndLimitType,
                                        &YkrCrvIntersectionData::Trsf, &YkrCrvIntersectionData::EndLimitPoint>},
        {"BrepData",
         ExpectByFields<YkrTopoBrepDataData, &YkrTopoBrepDataData::ConnexCount, &YkrTopoBrepDataData::BoundingBox>},
        {"Face", ExpectByFields<YkrTopoFaceData, &YkrTopoFaceData::Tolerance, &YkrTopoFaceData::SurfaceDomain>},
        {"PhysicalProperties",
         ExpectByFields<YkrPhysicalPropertiesData, &YkrPhysicalPropertiesData::Volume,
                        &YkrPhysicalPropertiesData::GravityCenter, &YkrPhysicalPropertiesData::SurfacicGravityCenter>},
        {"GeneralTransformation",
         ExpectByFields<YkrMiscGeneralTransformationData, &YkrMiscGeneralTransformationData::Coeffs>},
        {"AnimTransformation", ExpectByFields<YkrPDFAnimTransformationData, &YkrPDFAnimTransformationData::Matrix>},
        {"TextureTransformation",
         ExpectByFields<YkrGraphTextureTransformationData, &YkrGraphTextureTransformationData::Matrix>},
        {"Linear", ExpectByFields<YkrMathFct3DLinearData, &YkrMathFct3DLinearData::Vector>},
        {"ViewPlane", ExpectByFields<YkrHLRViewPlaneData, &YkrHLRViewPlaneData::Axis1>},
        {"Field", ExpectByFields<YkrPDFFieldData, &YkrPDFFieldData::Type, &YkrPDFFieldData::RectPosition>},
        {"Text", ExpectByFields<YkrPDFTextDataEx, &YkrPDFTextDataEx::FontSize, &YkrPDFTextDataEx::Color>},
        {"Button", ExpectByFields<YkrPDFButtonData, &YkrPDFButtonData::FontSize, &YkrPDFButtonData::BorderColor,
                                  &YkrPDFButtonData::TextColor>},
        {"View",
         ExpectByFields<YkrPDFViewData, &YkrPDFViewData::Zoom, &YkrPDFViewData::Up, &YkrPDFViewData::BackgroundColor>},
        {"Export3mf", ExpectByFields<YkrRWParamsExport3mfData, &YkrRWParamsExport3mfData::KeepCurrentTessellation,
                                     &YkrRWParamsExport3mfData::Tessellation>},
        {"Sheet", ExpectByFields<YkrDrawingSheetData, &YkrDrawingSheetData::Scale, &YkrDrawingSheetData::Size,
                                 &YkrDrawingSheetData::RefPoint>},
        {"GraphicLine", ExpectByFields<YkrPDFGraphicLineData, &YkrPDFGraphicLineData::LineColor>},
        {"GraphicArc", ExpectByFields<YkrPDFGraphicArcData, &YkrPDFGraphicArcData::ArcColor>},
        {"GraphicBezierCurve", ExpectByFields<YkrPDFGraphicBezierCurveData, &YkrPDFGraphicBezierCurveData::CurveColor>},
        {"GraphicRectangle", ExpectByFields<YkrPDFGraphicRectangleData, &YkrPDFGraphicRectangleData::Rectangle>},
        {"GraphicCompositePath",
         ExpectByFields<YkrPDFGraphicCompositePathData, &YkrPDFGraphicCompositePathData::PathColor>},
        {"MapIndex", ExpectByFields<YkrPDFMapIndexData, &YkrPDFMapIndexData::Indexes>},
        {"MaterialProperties", ExpectByFields<YkrMiscMaterialPropertiesData, &YkrMiscMaterialPropertiesData::Density,
                                              &YkrMiscMaterialPropertiesData::Law>},
        {"CartesianTransformation",
         ExpectWhole<YkrMiscCartesianTransformationData, &YkrMiscCartesianTransformationData::Origin>},
        {"Circle", ExpectWhole<YkrCrvCircleData, &YkrCrvCircleData::Trsf>},
    }),
    [](const testing::TestParamInfo<StructureCase>& info) { return info.param.name; });

} // namespace
} // namespace Ykr::Test
