/*
 * Runs two shared parameterized suites over the drawing and feature classes, one for wrappers of
 * entity handles and one for value types. Apart from the two handle-only classes, a case pairs a
 * wrapper with its C structure, and an entity case also says whether the class can be created or
 * is read-only. The cases are plain data, so covering another class takes one entry in the fitting
 * list.
 */
#include "support/Contract.h"

namespace Ykr::Test {

// The vector deduces its element type from this list, so the helpers must all return the same case
// type. WithNestedSizes takes pairs of byte offset and size for structures nested inside the
// class's own one. Picture has two of 24 bytes back to back, as 8 + 24 = 32.
INSTANTIATE_TEST_SUITE_P(
    Drawings, EntityContract,
    testing::ValuesIn(std::vector{
        HandleOnlyClass<Drawing::Block>(),
        HandleOnlyClass<Drawing::Entity>(),
        EntityClass<Drawing::BlockBasic, YkrDrawingBlockBasicData>(Kind::Creatable),
        EntityClass<Drawing::BlockOperator, YkrDrawingBlockOperatorData>(Kind::Creatable),
        EntityClass<Drawing::ClipFrame, YkrDrawingClipFrameData>(Kind::Creatable),
        WithNestedSizes(EntityClass<Drawing::Curve, YkrDrawingCurveData>(Kind::Creatable), {{16, 24}}),
        EntityClass<Drawing::FilledArea, YkrDrawingFilledAreaData>(Kind::Creatable),
        EntityClass<Drawing::Model, YkrDrawingModelData>(Kind::Creatable),
        WithNestedSizes(EntityClass<Drawing::Picture, YkrDrawingPictureData>(Kind::Creatable), {{8, 24}, {32, 24}}),
        EntityClass<Drawing::Sheet, YkrDrawingSheetData>(Kind::Creatable),
        EntityClass<Drawing::SheetFormat, YkrDrawingSheetFormatData>(Kind::Creatable),
        EntityClass<Drawing::Vertices, YkrDrawingVerticesData>(Kind::Creatable),
        EntityClass<Drawing::View, YkrDrawingViewData>(Kind::Creatable),
        WithNestedSizes(EntityClass<FRM::Feature, YkrFRMFeatureData>(Kind::ReadOnly), {{4, 16}}),
        EntityClass<FRM::FeatureLinkedItem, YkrFRMFeatureLinkedItemData>(Kind::ReadOnly),
        EntityClass<FRM::FeatureTree, YkrFRMFeatureTreeData>(Kind::ReadOnly),
        EntityClass<FRM::Parameter, YkrFRMParameterData>(Kind::ReadOnly),
    }),
    ClassName);

INSTANTIATE_TEST_SUITE_P(Drawings, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<FRM::DoubleData, YkrFRMDoubleData>(),
                             ValueClass<FRM::FeatureGeomEntities, YkrFRMFeatureGeomEntitiesData>(),
                             ValueClass<FRM::FeatureType, YkrFRMFeatureTypeData>(),
                             ValueClass<FRM::IntegerData, YkrFRMIntegerData>(),
                             ValueClass<FRM::StringData, YkrFRMStringData>(),
                         }),
                         ClassName);

// Checked at compile time: a change that makes this type copy constructible stops the build here.
static_assert(!std::is_copy_constructible_v<FRM::FeatureGeomEntities>);

} // namespace Ykr::Test
