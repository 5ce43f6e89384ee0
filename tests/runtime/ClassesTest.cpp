#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(Runtime, EntityContract, testing::Values(HandleOnlyClass<Entity>()), ClassName);

INSTANTIATE_TEST_SUITE_P(Runtime, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<BoundingBox, YkrBoundingBoxData>(),
                             ValueClass<Domain, YkrDomainData>(),
                             ValueClass<Interval, YkrIntervalData>(),
                             ValueClass<Parameterization, YkrParameterizationData>(),
                             ValueClass<UVParameterization, YkrUVParameterizationData>(),
                             ValueClass<Vector2d, YkrVector2dData>(),
                             ValueClass<Vector3d, YkrVector3dData>(),
                         }),
                         ClassName);

} // namespace Ykr::Test
