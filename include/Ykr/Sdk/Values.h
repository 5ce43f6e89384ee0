#pragma once

#include <Ykr/Sdk/Core.h>

struct YkrVector2dData {
    std::uint16_t StructSize = sizeof(YkrVector2dData);
    double X{};
    double Y{};
};
static_assert(sizeof(YkrVector2dData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrVector2dData> = true;

struct YkrVector3dData {
    std::uint16_t StructSize = sizeof(YkrVector3dData);
    double X{};
    double Y{};
    double Z{};
};
static_assert(sizeof(YkrVector3dData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrVector3dData> = true;

struct YkrIntervalData {
    std::uint16_t StructSize = sizeof(YkrIntervalData);
    double Min{};
    double Max{};
};
static_assert(sizeof(YkrIntervalData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrIntervalData> = true;

struct YkrDomainData {
    std::uint16_t StructSize = sizeof(YkrDomainData);
    YkrVector2dData Min;
    YkrVector2dData Max;
};
static_assert(sizeof(YkrDomainData) == 56);
template <> inline constexpr bool YkrIsPlain<YkrDomainData> = true;

struct YkrBoundingBoxData {
    std::uint16_t StructSize = sizeof(YkrBoundingBoxData);
    YkrVector3dData Min;
    YkrVector3dData Max;
};
static_assert(sizeof(YkrBoundingBoxData) == 72);
template <> inline constexpr bool YkrIsPlain<YkrBoundingBoxData> = true;

struct YkrParameterizationData {
    std::uint16_t StructSize = sizeof(YkrParameterizationData);
    YkrIntervalData Interval;
    double CoeffA{};
    double CoeffB{};
};
static_assert(sizeof(YkrParameterizationData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrParameterizationData> = true;

struct YkrUVParameterizationData {
    std::uint16_t StructSize = sizeof(YkrUVParameterizationData);
    YkrDomainData UVDomain;
    YkrBool SwapUV{};
    double UCoeffA{};
    double VCoeffA{};
    double UCoeffB{};
    double VCoeffB{};
};
static_assert(sizeof(YkrUVParameterizationData) == 104);
template <> inline constexpr bool YkrIsPlain<YkrUVParameterizationData> = true;

/// One link of a chain of memory buffers. Ykr::ChainedBuffer owns and walks the chain.
struct YkrChainedBuffer_t {
    YkrChainedBuffer_t* Next{};
    std::uint64_t Size{};
    char* Buffer{};
};
static_assert(sizeof(YkrChainedBuffer_t) == 24);
