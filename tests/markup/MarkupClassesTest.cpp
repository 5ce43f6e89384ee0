/*
 * Registers the markup wrapper classes with the shared EntityContract suite from
 * support/Contract.h, so that the same parameterized tests run over all of them. An entry pairs a
 * C++ wrapper with the SDK structure it stands for, and its Kind tells the contract which
 * behaviour to expect of that class.
 */
#include "support/Contract.h"

namespace Ykr::Test {

// AnnotationEntity is listed by its handle alone, with no structure type. Among the Mkp entries
// that name a structure, Definition is the read-only one; LinkedItem is creatable, and the classes
// scoped in Markup are all read-only. ClassName supplies the end of each test name, and GoogleTest
// demands unique names within an instantiation, so listing a class twice stops the run. A new
// class needs its own line here, with the Kind that matches how it can be made.
INSTANTIATE_TEST_SUITE_P(Markups, EntityContract,
                         testing::ValuesIn(std::vector{
                             HandleOnlyClass<Mkp::AnnotationEntity>(),
                             EntityClass<Mkp::AnnotationItem, YkrMkpAnnotationItemData>(Kind::Creatable),
                             EntityClass<Mkp::AnnotationSet, YkrMkpAnnotationSetData>(Kind::Creatable),
                             EntityClass<Mkp::AnnotationReference, YkrMkpAnnotationReferenceData>(Kind::Creatable),
                             EntityClass<Mkp::Markup, YkrMkpMarkupData>(Kind::Creatable),
                             EntityClass<Mkp::Leader, YkrMkpLeaderData>(Kind::Creatable),
                             EntityClass<Mkp::View, YkrMkpViewData>(Kind::Creatable),
                             EntityClass<Mkp::Definition, YkrMarkupDefinitionData>(Kind::ReadOnly),
                             EntityClass<Misc::Markup::LinkedItem, YkrMiscMarkupLinkedItemData>(Kind::Creatable),
                             EntityClass<Markup::Text, YkrMarkupTextData>(Kind::ReadOnly),
                             EntityClass<Markup::RichText, YkrMarkupRichTextData>(Kind::ReadOnly),
                             EntityClass<Markup::Balloon, YkrMarkupBalloonData>(Kind::ReadOnly),
                             EntityClass<Markup::Coordinate, YkrMarkupCoordinateData>(Kind::ReadOnly),
                             EntityClass<Markup::Datum, YkrMarkupDatumData>(Kind::ReadOnly),
                             EntityClass<Markup::GDT, YkrMarkupGDTData>(Kind::ReadOnly),
                             EntityClass<Markup::Roughness, YkrMarkupRoughnessData>(Kind::ReadOnly),
                             EntityClass<Markup::Dimension, YkrMarkupDimensionData>(Kind::ReadOnly),
                             EntityClass<Markup::LineWelding, YkrMarkupLineWeldingData>(Kind::ReadOnly),
                             EntityClass<Markup::SpotWelding, YkrMarkupSpotWeldingData>(Kind::ReadOnly),
                             EntityClass<Markup::Fastener, YkrMarkupFastenerData>(Kind::ReadOnly),
                             EntityClass<Markup::Locator, YkrMarkupLocatorData>(Kind::ReadOnly),
                             EntityClass<Markup::MeasurementPoint, YkrMarkupMeasurementPointData>(Kind::ReadOnly),
                         }),
                         ClassName);

} // namespace Ykr::Test
