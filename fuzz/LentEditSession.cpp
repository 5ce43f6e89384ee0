#include "LentEditSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <typeinfo>

namespace Ykr::Fuzz::LentEdit {

namespace {

/// The room of each kind of Reach, for a restart of one of six ways of a thing of one of as many kinds as there are
/// handlers, give or take the kinds that share a counter.
constexpr std::size_t kHandlerKinds = 64;
constexpr std::size_t kReachRoom[] = {kHandlerKinds * 6, kHandlerKinds, 4};

__attribute__((used, section("__libfuzzer_extra_counters")))
std::uint8_t reachCounters[kReachRoom[0] + kReachRoom[1] + kReachRoom[2]];

/// A number for the kind of a thing, the same in every process of one build.
std::size_t KindOf(const Thing& thing) { return typeid(*thing.handler).hash_code() % kHandlerKinds; }

} // namespace

void NoteReached(Reach reach, std::size_t detail) {
    std::size_t first = 0;
    for (std::size_t kind = 0; kind < static_cast<std::size_t>(reach); ++kind)
        first += kReachRoom[kind];
    std::uint8_t& counter = reachCounters[first + detail % kReachRoom[static_cast<std::size_t>(reach)]];
    if (counter != UINT8_MAX)
        ++counter;
}

UTF8String TextFrom(Session& session) {
    const std::uint8_t code = session.Byte();
    if (code == 0)
        return UTF8String(nullptr);
    std::string bytes(code % (kMaxLength + 1), '\0');
    session.in.Bytes(bytes.data(), bytes.size());
    return UTF8String(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

Variant VariantFrom(Session& session) {
    Variant value(static_cast<Variant::Type_t>(session.Byte() % 5));
    switch (value.GetType()) {
    case Variant::Int32:
        value.AsInt32() = session.in.Next<std::int32_t>();
        break;
    case Variant::Real:
        value.AsReal() = session.in.Next<double>();
        break;
    case Variant::Time:
        value.AsTime() = session.in.Next<std::int32_t>();
        break;
    case Variant::String:
        value.AsString() = TextFrom(session);
        break;
    default:
        break;
    }
    return value;
}

void Session::ExpectValuesKept() const {
    const auto has = [](const std::vector<std::uint32_t>& ids, std::uint32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const auto& [id, before] : valuesBefore) {
        const auto held = things.find(id);
        if (held == things.end() || has(rewritten, id))
            continue;
        const std::string after = *held->second.handler->ValuesOf(held->second);
        const std::size_t kept = has(resized, id) ? std::min(before.size(), after.size()) : before.size();
        if (after.size() < kept || after.compare(0, kept, before, 0, kept) != 0) {
            std::fprintf(stderr, "A step lost values of an array that it was to keep.\n");
            std::abort();
        }
    }
}

void Session::Step() {
    valuesBefore.clear();
    resized.clear();
    rewritten.clear();
    for (auto& [id, thing] : things) {
        thing.countBefore = thing.handler->CountOf(thing);
        thing.handleBefore = thing.handler->HandleOf(thing);
        if (std::optional<std::string> values = thing.handler->ValuesOf(thing))
            valuesBefore.emplace(id, std::move(*values));
    }
    const std::uint8_t step = Byte();
    const std::size_t choice = step % (things.size() + 1);
    if (step >= kFirstSdkStep) {
        ActOnSdk(step);
    } else if (choice == things.size()) {
        Build();
    } else {
        Thing& thing = std::next(things.begin(), static_cast<std::ptrdiff_t>(choice))->second;
        if (HeldBeforeRestart(thing))
            NoteReached(Reach::ActedOnAfterRestart, KindOf(thing));
        thing.handler->Act(*this, thing);
    }
    for (const auto& [id, thing] : things)
        thing.handler->Read(thing);
    ExpectValuesKept();
}

void Session::Restarted(std::uint8_t way) {
    ++restarts;
    for (const auto& [id, thing] : things)
        NoteReached(Reach::HeldAcrossRestart, KindOf(thing) * 6 + way);
}

void Session::DestroyAll() {
    while (!things.empty()) {
        Thing* const next = Pick([](const Thing& thing) { return thing.origin == Origin::Standalone; });
        if (!next)
            break;
        Drop(next->id);
    }
}

} // namespace Ykr::Fuzz::LentEdit
