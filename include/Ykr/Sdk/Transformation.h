#pragma once

#include <Ykr/Sdk/Values.h>

struct YkrMiscCartesianTransformationData {
    std::uint16_t StructSize = sizeof(YkrMiscCartesianTransformationData);
    YkrVector3dData Origin;
    YkrVector3dData XVector;
    YkrVector3dData YVector;
    YkrVector3dData Scale;
    std::uint8_t Behaviour{};
};
static_assert(sizeof(YkrMiscCartesianTransformationData) == 144);
template <> inline constexpr bool YkrIsPlain<YkrMiscCartesianTransformationData> = true;

struct YkrMiscGeneralTransformationData {
    std::uint16_t StructSize = sizeof(YkrMiscGeneralTransformationData);
    double Coeffs[16]{};
};
static_assert(sizeof(YkrMiscGeneralTransformationData) == 136);
template <class Visitor> void VisitBuffers(YkrMiscGeneralTransformationData& data, Visitor& visit) {
    visit.ByFields(data);
}
