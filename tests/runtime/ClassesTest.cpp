#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(Runtime, EntityContract, testing::Values(HandleOnlyClass<Entity>()), ClassName);

INSTANTIATE_TEST_SUITE_P(Runtime, ValueContract,
                         testing::ValuesIn(std::vector{
                             WithNestedSizes(ValueClass<BoundingBox, YkrBoundingBoxData>(), {{8, 32}, {40, 32}}),
                             WithNestedSizes(ValueClass<Domain, YkrDomainData>(), {{8, 24}, {32, 24}}),
                             ValueClass<Interval, YkrIntervalData>(),
                             WithNestedSizes(ValueClass<Parameterization, YkrParameterizationData>(), {{8, 24}}),
                             WithNestedSizes(ValueClass<UVParameterization, YkrUVParameterizationData>(),
                                             {{8, 56}, {16, 24}, {40, 24}}),
                             ValueClass<Vector2d, YkrVector2dData>(),
                             ValueClass<Vector3d, YkrVector3dData>(),
                         }),
                         ClassName);

} // namespace Ykr::Test
