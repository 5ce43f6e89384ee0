#pragma once

#include <cstddef>
#include <cstdint>

/// Marks what libYkrLIBSCpp.so exports.
#define YKR_API __attribute__((visibility("default")))

/// An opaque reference to an SDK entity; null means none.
using YkrHandle = void*;

/// The SDK's one-byte boolean.
using YkrBool = signed char;

/// The outcome of an SDK call: 0 is success, anything else a failure or a warning.
using YkrStatus = std::int32_t;

/// @name The statuses that the library produces itself
/// @{
inline constexpr YkrStatus YkrStatusSuccess = 0;
inline constexpr YkrStatus YkrStatusError = -1;
/// A walk met a representation item of a type that it does not know.
inline constexpr YkrStatus YkrStatusUnknownItemType = -33;
/// There is no handle where one is needed, or there is one where an entity is to be created.
inline constexpr YkrStatus YkrStatusInvalidHandle = -102;
/// An optional structure was asked for and is absent.
inline constexpr YkrStatus YkrStatusAbsent = -105;
inline constexpr YkrStatus YkrStatusAlreadyInitialized = -200;
inline constexpr YkrStatus YkrStatusNotLoaded = -201;
/// @}

/// The kind of an entity. The SDK has many more values than those named here.
enum YkrEEntityType : std::int32_t {
    YkrEntityTypeUnknown = -1,
    YkrEntityTypeTopoMultipleVertex = 143,
    YkrEntityTypeTopoUniqueVertex = 144,
    YkrEntityTypeRiBrepModel = 232,
    YkrEntityTypeRiCurve = 233,
    YkrEntityTypeRiPolyBrepModel = 237,
    YkrEntityTypeRiPolyWire = 238,
    YkrEntityTypeRiSet = 239,
    YkrEntityTypeMkpAnnotationItem = 504,
    YkrEntityTypeMkpAnnotationSet = 505,
    YkrEntityTypeMkpAnnotationReference = 506,
};

/// The CAD system or file format that a model comes from.
enum YkrEModellerType : std::int32_t {};

/// The kind of analytic curve or surface that the SDK has recognised.
enum YkrEAnalyticType : std::int32_t {};

/// Every structure says which buffers it owns: either this is set to true for it, and it owns none, or a function
/// template `VisitBuffers(structure, visit)` stands beside it (see Ykr::Detail::BufferRecorder for the vocabulary).
template <class Structure> inline constexpr bool YkrIsPlain = false;

/// The size that a description gives for a tagged datum that is a zero-terminated text.
inline constexpr std::size_t YkrTextDatum = SIZE_MAX;

/// @name The usual shapes of an entry point
/// @{

/// Fills the structure. With a null handle it releases what it has put there.
template <class Data> using YkrGet = YkrStatus(YkrHandle entity, Data* data);
template <class Data> using YkrCreate = YkrStatus(const Data* data, YkrHandle* created);
template <class Data> using YkrCreateIn = YkrStatus(YkrHandle owner, const Data* data, YkrHandle* created);
template <class Data> using YkrSet = YkrStatus(YkrHandle entity, const Data* data);
template <class Data> using YkrEdit = YkrStatus(const Data* data, YkrHandle entity);

/// Stands for the prototype of an entry point that is bound but never called, and whose parameters are not known.
using YkrUnknownPrototype = YkrStatus();
/// @}

/// Declares the exported pointer to one entry point; it is null while the SDK is not loaded.
#define YKR_DECLARE_ENTRY_POINT(name, ...) extern "C" YKR_API YkrEntryPoint<__VA_ARGS__> name;

template <class Prototype> using YkrEntryPoint = Prototype*;
