#pragma once

// What tests and examples may know of the stand-in. None of its own numbers says anything about the real SDK.

#include <Ykr/Detail/Layout.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace StandIn {

inline constexpr YkrStatus kNotSupported = -9001;
inline constexpr YkrStatus kNotInitialized = -9002;
inline constexpr YkrStatus kUnknownHandle = -9003;
inline constexpr YkrStatus kWrongType = -9004;
inline constexpr YkrStatus kWrongSize = -9005;
inline constexpr YkrStatus kInvalidArgument = -9006;
inline constexpr YkrStatus kUnknownFile = -9100;
/// The rich-text reader's: a text that no test seeded (see RichTextFields in Lists.h), and the end of the fields.
inline constexpr YkrStatus kUnknownText = -9101;
inline constexpr YkrStatus kNoMoreFields = -9102;

/// The loaders read no CAD format: they build a new sample model for this path, and give kUnknownFile for any other.
///
/// The model "Sample" has the root "Assembly", whose children "Box 1" and "Box 2" stand at x = 0 and x = 2. Both
/// instantiate "Box", which has the attribute "Material" with the text "Steel", and shows "Box part". That part holds
/// "Box solid", a unit cube with its B-rep and its tessellation, and an annotation item with the markup "Note".
/// The six faces of the cube share their twelve edges. In the tessellation, the first face is a fan of four vertices,
/// the second a strip of four vertices with one normal, and each other face two triangles.
///
/// The part also has a drawing (one "A4" sheet, whose one view has a local block with four vertices) and a feature
/// tree (one parameter with one "Extrusion": the doubles 0 and 1, the enumeration "One side", and a connection to the
/// solid in "Box").
inline constexpr const char* kSampleModelName = "sample";

/// Names a kind of structure in a way that holds across shared objects.
struct Structure {
    std::string_view name;
    const Ykr::Detail::Layout& layout;
};

template <class Data> Structure StructureOf() { return {typeid(Data).name(), Ykr::Detail::LayoutOf<Data>()}; }

/// The entity type of a structure whose type has a known value; specialised in KnownTypes.h.
template <class Data> inline constexpr YkrEEntityType kKnownType = YkrEntityTypeUnknown;

/// The type of an entity that is created from a `Data`: the known one, or else a number made from its name.
template <class Data> YkrEEntityType TypeOf() {
    if (kKnownType<Data> != YkrEntityTypeUnknown)
        return kKnownType<Data>;
    return static_cast<YkrEEntityType>(1000 + std::hash<std::string_view>()(typeid(Data).name()) % 1'000'000'000);
}

/// The way in for entities that the SDK cannot create, found through YkrGetProcAddress under kSeedName.
/// It stores a copy of the structure on `entity`, or on a new entity of `type` if that is null, and returns the handle.
using Seed = YkrHandle(YkrHandle entity, YkrEEntityType type, const Structure& structure, const void* data);
inline constexpr const char* kSeedName = "StandInSeed";

/// What the library did wrong with the buffers that get entry points lent inside structures, found through
/// YkrGetProcAddress under kLedgerName: a buffer given back that was not lent or not outstanding, a list given back
/// that this session did not hand out, and every buffer of this session still lent. Of the rich-text readers, which
/// lend the texts of the fields that they hand out: a text given back after its reader was deleted, a reader deleted
/// twice or never made, and every reader of this session not deleted. Empty if all is well. It forgets the faults that
/// it reports.
using Ledger = std::string();
inline constexpr const char* kLedgerName = "StandInLedger";

/// Starts or stops keeping the ledger, found through YkrGetProcAddress under kKeepLedgerName. It is off until the tests
/// turn it on, so that the benchmarks measure no bookkeeping that the SDK does not do.
using KeepLedger = void(bool kept);
inline constexpr const char* kKeepLedgerName = "StandInKeepLedger";

/// Ends the session as closing the SDK for good would, found through YkrGetProcAddress under kForgetSessionName: what
/// it lent is forgotten, and the next YkrDllInitialize starts a new one. The tests keep the stand-in open, so that
/// Ykr::Unload() alone leaves its session running.
using ForgetSession = void();
inline constexpr const char* kForgetSessionName = "StandInForgetSession";

/// Where the stand-in counts how deep the calls into its entry points are nested, found through YkrGetProcAddress
/// under kCallDepthName: 0 outside them. The entry points that YkrGetProcAddress hands out from then on count; those
/// handed out before do not, so that the benchmarks measure no counting. The tests read it to fail no allocation that
/// the SDK itself makes.
using CallDepth = const int*();
inline constexpr const char* kCallDepthName = "StandInCallDepth";

/// A get entry point for a structure that only the caller knows, found through YkrGetProcAddress under kLendName. It
/// lends what it hands out as the stand-in's own get entry points do, and takes it back with a null handle.
using Lend = YkrStatus(YkrHandle entity, const Structure& structure, void* data);
inline constexpr const char* kLendName = "StandInLend";

} // namespace StandIn

#include "KnownTypes.h"
