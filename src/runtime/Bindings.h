/*
 * Ties wrapper classes to their structure and kind, which DescribeClass() reads to build each
 * one's runtime description.
 */
#pragma once

#include <Ykr/Sdk/Values.h>

#include "runtime/Operations.h"

namespace Ykr::Detail {

// Data is a mere char here, and Get, Create and Modify are null.
template <> struct Binding<Entity> : HandleOnly {};

// As values, these wrappers must be exactly one pointer in size, or EmbodyWrapper() does not
// compile.
template <> struct Binding<BoundingBox> : Value<YkrBoundingBoxData> {};
template <> struct Binding<Domain> : Value<YkrDomainData> {};
template <> struct Binding<Interval> : Value<YkrIntervalData> {};
template <> struct Binding<Parameterization> : Value<YkrParameterizationData> {};
template <> struct Binding<UVParameterization> : Value<YkrUVParameterizationData> {};
template <> struct Binding<Vector2d> : Value<YkrVector2dData> {};
template <> struct Binding<Vector3d> : Value<YkrVector3dData> {};

} // namespace Ykr::Detail
