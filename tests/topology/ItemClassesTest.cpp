/*
 * Lists the Ri and Tess classes for the shared contract tests, pairing a wrapper with its
 * structure where it has one; the tests themselves come with the contract.
 */
#include "support/Contract.h"

namespace Ykr::Test {

// RepresentationItem and Tess::Base are the two rows marked Settable. BrepTest uses them
// accordingly, by wrapping the handle of a committed BrepModel or Tess3D.
INSTANTIATE_TEST_SUITE_P(Items, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Ri::BrepModel, YkrRiBrepModelData>(Kind::Creatable),
                             EntityClass<Ri::CoordinateSystem, YkrRiCoordinateSystemData>(Kind::Creatable),
                             EntityClass<Ri::Curve, YkrRiCurveData>(Kind::Creatable),
                             EntityClass<Ri::Direction, YkrRiDirectionData>(Kind::Creatable),
                             EntityClass<Ri::Plane, YkrRiPlaneData>(Kind::Creatable),
                             EntityClass<Ri::PointSet, YkrRiPointSetData>(Kind::Creatable),
                             EntityClass<Ri::PolyBrepModel, YkrRiPolyBrepModelData>(Kind::Creatable),
                             EntityClass<Ri::Set, YkrRiSetData>(Kind::Creatable),
                             HandleOnlyClass<Ri::PolyWire>(),
                             EntityClass<Ri::RepresentationItem, YkrRiRepresentationItemData>(Kind::Settable),
                             EntityClass<Tess::Base, YkrTessBaseData>(Kind::Settable),
                             EntityClass<Tess::Markup, YkrTessMarkupData>(Kind::Creatable),
                             EntityClass<Tess::Tess3D, YkrTess3DData>(Kind::Creatable),
                             EntityClass<Tess::Tess3DWire, YkrTess3DWireData>(Kind::Creatable),
                         }),
                         ClassName);

// The prefix may be used twice, since GoogleTest wants it unique only within one suite. Tess::Face
// is checked as a value: it lives in the array of a Tess3D.
INSTANTIATE_TEST_SUITE_P(Items, ValueContract, testing::Values(ValueClass<Tess::Face, YkrTessFaceData>()), ClassName);

} // namespace Ykr::Test
