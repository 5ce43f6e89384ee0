#pragma once

// The handlers of the wrappers, views, references and arrays that the lent-edit target holds, and the kinds of fields
// through which a wrapper hands them out.

#include <Ykr/Ykr.h>

#include "LentEditSession.h"
#include "LentEditTexts.h"
#include "LentEditTwins.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Ykr::Fuzz::LentEdit {

/// @name Kinds of classes
/// @{
template <class Wrapper> constexpr bool kIsEntity = std::is_base_of_v<AbstractEntity, Wrapper>;

template <class Type> struct ArrayKind { static constexpr bool kIsArray = false; };
template <class Element> struct ArrayKind<PlainArray<Element>> {
    static constexpr bool kIsArray = true;
    using Plain = Element;
};
template <class Element, ARRAY_UNDERLYING_MODE Mode, class Count> struct ArrayKind<ArrayBuilder<Element, Mode, Count>> {
    static constexpr bool kIsArray = true;
    using Wrapped = Element;
};
template <> struct ArrayKind<UTF8StringArray> { static constexpr bool kIsArray = true; };
template <> struct ArrayKind<CharArray> : ArrayKind<PlainArray<char>> {};

template <class Type> constexpr bool kIsArray = ArrayKind<Type>::kIsArray;
template <class Array, class = void> constexpr bool kIsPlainArray = false;
template <class Array> constexpr bool kIsPlainArray<Array, std::void_t<typename ArrayKind<Array>::Plain>> = true;
/// @}

template <class Object> class ObjectHandler;
template <class Array> class ArrayHandler;

template <class Type> const Handler& HandlerOf() {
    if constexpr (kIsArray<Type>) {
        static const ArrayHandler<Type> handler;
        return handler;
    } else {
        static const ObjectHandler<Type> handler;
        return handler;
    }
}

/// Calls `build(arguments...)` with the arguments of a constructor that builds an object of the class anew, as a
/// caller does: none, or for a table the document that it belongs to. False, calling nothing, for a class that is
/// only fetched or handed out.
template <class Type, class Build> bool BuildAnew(Build build) {
    if constexpr (std::is_same_v<Type, PDF::DataTable>) {
        build(PDF::Document());
        return true;
    } else if constexpr (std::is_default_constructible_v<Type>) {
        build();
        return true;
    } else {
        return false;
    }
}

/// What a class that hands out text views of its slots holds there: Slots<Class>::TextIn(object, slot), as
/// Handler::TextInSlot() says. No class but those that specialise it hands out such views.
template <class Class> struct Slots {
    static std::optional<const char*> TextIn(Class& /*object*/, std::uint32_t /*slot*/) { return std::nullopt; }
};

/// A new object to take contents from, filled from the input if it is an array; none for a class that cannot be built
/// so.
template <class Type> std::optional<Type> Fresh(Session& session) {
    if constexpr (kIsArray<Type>) {
        std::optional<Type> array(std::in_place);
        array->resize(session.Length());
        for (unsigned int index = 0; index < static_cast<unsigned int>(array->size()); ++index) {
            if constexpr (std::is_same_v<Type, UTF8StringArray>)
                (*array)[index] = TextFrom(session);
            else if constexpr (kIsPlainArray<Type>)
                (*array)[index] = session.in.Next<typename ArrayKind<Type>::Plain>();
        }
        return array;
    } else {
        std::optional<Type> made;
        BuildAnew<Type>([&](const auto&... arguments) { made.emplace(arguments...); });
        return made;
    }
}

/// The twin of a new object: a copy of an array, and another new object of any other class.
template <class Type> std::optional<Type> TwinOfFresh(const Type& fresh) {
    if constexpr (kIsArray<Type>) {
        return fresh;
    } else {
        std::optional<Type> made;
        BuildAnew<Type>([&](const auto&... arguments) { made.emplace(arguments...); });
        return made;
    }
}

/// Calls `use(source, twinOfSource)` with what a byte chooses: a held thing of the class and its twin, or a new one
/// and its twin. False if there was neither.
template <class Type, class Use> bool WithSource(Session& session, Use use) {
    if ((session.Byte() & 1U) != 0) {
        if (Thing* const source = session.PickLike(HandlerOf<Type>())) {
            use(*static_cast<const Type*>(source->object), *static_cast<const Type*>(source->twin));
            return true;
        }
    }
    std::optional<Type> fresh = Fresh<Type>(session);
    if (!fresh)
        return false;
    const std::optional<Type> twin = TwinOfFresh(*fresh);
    use(*fresh, *twin);
    return true;
}

/// Calls `operation` on an object and then, as OnTwin() says, on its twin; true if neither threw `Exception`. Only one
/// of them throwing is a difference.
template <class Exception, class Operation> bool OnBoth(Operation operation) {
    bool realThrew = false;
    bool twinThrew = false;
    try {
        operation(false);
    } catch (const Exception& /*refused*/) {
        realThrew = true;
    }
    try {
        Fuzz::StopFailingAllocations();
        operation(true);
    } catch (const Exception& /*refused*/) {
        twinThrew = true;
    }
    if (realThrew != twinThrew)
        Differ("whether an operation throws");
    return !realThrew;
}

/// @name The fields of a class that the target edits
/// Fields<Class>::Each() gives a descriptor for each, in an order that numbers them.
/// @{

/// An array, with its setter or null. Arrays of one group other than 0 share their count.
template <class Get, class Set> struct ArrayField {
    std::uint32_t group;
    Get get;
    Set set;
};
/// A text, which the target sets; every byte of the structure is read back anyway.
template <class Set> struct TextField { Set set; };
/// An embedded or optional record, whose getter returns a view by reference.
template <class Get, class Set> struct RecordField {
    Get get;
    Set set;
};
/// A handle, whose getter returns a wrapper of its own.
template <class Get, class Set> struct HandleField {
    Get get;
    Set set;
};
/// What a class does beyond the other kinds: act(session, owner, object, twin, field), which does the same to both.
template <class Act> struct CustomField { Act act; };

/// An array, with or without a setter.
template <class Get> ArrayField<Get, std::nullptr_t> ArrayOf(Get get) { return {0, get, nullptr}; }
template <class Get, class Set> ArrayField<Get, Set> ArrayOf(Get get, Set set) { return {0, get, set}; }
/// The same for arrays of one owner that share their count.
template <class Get> ArrayField<Get, std::nullptr_t> OnCount(std::uint32_t group, Get get) {
    return {group, get, nullptr};
}
template <class Get, class Set> ArrayField<Get, Set> OnCount(std::uint32_t group, Get get, Set set) {
    return {group, get, set};
}
template <class Set> TextField<Set> TextOf(Set set) { return {set}; }
template <class Get, class Set> RecordField<Get, Set> RecordOf(Get get, Set set) { return {get, set}; }
template <class Get, class Set> HandleField<Get, Set> HandleOf(Get get, Set set) { return {get, set}; }
template <class Act> CustomField<Act> Custom(Act act) { return {act}; }

template <class Class> struct Fields {
    template <class Visit> static void Each(Visit&& /*visit*/) {}
};

template <class Class> std::uint32_t FieldCount() {
    std::uint32_t count = 0;
    Fields<Class>::Each([&](const auto& /*field*/) { ++count; });
    return count;
}

Thing ChildOf(const Thing& parent, const Handler& handler, void* object, void* twin, Origin origin,
              std::uint32_t field) {
    Thing child;
    child.handler = &handler;
    child.object = object;
    child.twin = twin;
    child.parent = parent.id;
    child.origin = origin;
    child.field = field;
    return child;
}

/// Holds the view of the array, and may set the array.
template <class Owner, class Get, class Set>
void ActOn(Session& session, Thing& owner, Owner& object, Owner& twin, std::uint32_t field,
           const ArrayField<Get, Set>& array) {
    using Array = std::remove_reference_t<decltype(array.get(object))>;
    Array& view = array.get(object);
    Thing held = ChildOf(owner, HandlerOf<Array>(), &view, &array.get(OnTwin(twin)), Origin::Field, field);
    held.group = array.group;
    const std::uint32_t viewId = session.Add(std::move(held));
    if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
        if (viewId != 0 && (session.Byte() & 1U) != 0 &&
            WithSource<Array>(session, [&](const Array& source, const Array& twinSource) {
                array.set(object, source);
                array.set(OnTwin(twin), twinSource);
            }))
            session.ArrayChanged(viewId, ArrayChange::Assign);
    }
}

template <class Owner, class Set>
void ActOn(Session& session, Thing& /*owner*/, Owner& object, Owner& twin, std::uint32_t /*field*/,
           const TextField<Set>& text) {
    const UTF8String value = TextFrom(session);
    text.set(object, value);
    text.set(OnTwin(twin), value);
}

/// Holds the view of the record, or sets the record, which copies into the view.
template <class Owner, class Get, class Set>
void ActOn(Session& session, Thing& owner, Owner& object, Owner& twin, std::uint32_t field,
           const RecordField<Get, Set>& record) {
    using Record = std::remove_cv_t<std::remove_reference_t<decltype(record.get(object))>>;
    if ((session.Byte() & 1U) == 0) {
        Record* views[2] = {};
        if (OnBoth<Error>([&](bool onTwin) { views[onTwin] = &record.get(onTwin ? twin : object); }))
            session.Add(ChildOf(owner, HandlerOf<Record>(), views[0], views[1], Origin::Field, field));
        return;
    }
    const std::uint32_t ownerId = owner.id;
    if (WithSource<Record>(session, [&](const Record& source, const Record& twinSource) {
            record.set(object, source);
            record.set(OnTwin(twin), twinSource);
        })) {
        if (Thing* const view = session.FindField(ownerId, Origin::Field, field))
            session.Replaced(view->id, Change::Copy);
    }
}

/// Holds the wrapper on the handle, or sets the handle, which ends that wrapper.
template <class Owner, class Get, class Set>
void ActOn(Session& session, Thing& owner, Owner& object, Owner& twin, std::uint32_t field,
           const HandleField<Get, Set>& handle) {
    using Target = std::remove_reference_t<decltype(handle.get(object))>;
    if ((session.Byte() & 1U) == 0) {
        Target& target = handle.get(object);
        Target& twinTarget = handle.get(OnTwin(twin));
        OwnTwin(twinTarget);
        session.Add(ChildOf(owner, HandlerOf<Target>(), &target, &twinTarget, Origin::Referenced, field));
        return;
    }
    const std::uint32_t ownerId = owner.id;
    const void* const cached = &handle.get(object); // The source may be this very wrapper, held in another way.
    if (WithSource<Target>(session, [&](const Target& source, const Target& twinSource) {
            handle.set(object, source);
            handle.set(OnTwin(twin), twinSource);
        })) {
        session.DropField(ownerId, Origin::Referenced, field);
        session.DropObject(cached);
    }
}

template <class Owner, class Act>
void ActOn(Session& session, Thing& owner, Owner& object, Owner& twin, std::uint32_t field,
           const CustomField<Act>& custom) {
    custom.act(session, owner, object, twin, field);
}
/// @}

/// An entity, a value, or the view of one.
template <class Object> class ObjectHandler final : public Handler {
public:
    void Read(const Thing& thing) const override {
        const Object& object = *static_cast<const Object*>(thing.object);
        const Object& twin = *static_cast<const Object*>(thing.twin);
        if constexpr (kIsEntity<Object>) {
            ExpectSame(object.GetId() == twin.GetId(), "the handle of an entity");
            ReadValue(object.GetStatus()); // Not the twin's, which was copied, where the wrapper was fetched.
            ReadValue(twin.GetStatus());
        }
        if (!thing.movedFrom)
            ReadStructures(object, twin);
    }

    YkrHandle HandleOf(const Thing& thing) const override {
        if constexpr (kIsEntity<Object>)
            return static_cast<const Object*>(thing.object)->GetId();
        else
            return nullptr;
    }

    std::optional<const char*> TextInSlot(const Thing& holder, std::uint32_t slot, bool ofTwin) const override {
        return Slots<Object>::TextIn(*static_cast<Object*>(ofTwin ? holder.twin : holder.object), slot);
    }

    void Act(Session& session, Thing& thing) const override {
        Object& object = *static_cast<Object*>(thing.object);
        Object& twin = *static_cast<Object*>(thing.twin);
        const std::uint32_t operation = session.Byte() % (kFirstField + FieldCount<Object>());
        const bool assigns = operation == kCopy || operation == kMove || operation == kRelease;
        if (thing.movedFrom && !assigns)
            return;
        switch (operation) {
        case kFetch:
            if constexpr (kIsEntity<Object>)
                Refetch(session, thing, object, twin);
            break;
        case kCommit:
            if constexpr (kIsEntity<Object>)
                Commit(object, twin);
            break;
        case kCopy:
            if constexpr (std::is_copy_assignable_v<Object>) {
                if (WithSource<Object>(session, [&](const Object& source, const Object& twinSource) {
                        object = source;
                        OnTwin(twin) = twinSource;
                    })) {
                    thing.movedFrom = false;
                    session.Replaced(thing.id, Change::Copy);
                }
            }
            break;
        case kMove:
            MoveInto(session, thing, object, twin);
            break;
        case kMoveOut:
            MoveOut(session, thing, object, twin);
            break;
        case kRelease:
            session.Drop(thing.id);
            break;
        default:
            ActOnField(session, thing, object, twin, operation - kFirstField);
            break;
        }
    }

    /// A wrapper built as a byte says, and its twin, built in the same way from the twins; a wrapper fetched on a
    /// handle has for its twin a copy, which owns its structure from the start.
    static void Build(Session& session) {
        Thing thing;
        thing.handler = &HandlerOf<Object>();
        switch (session.Byte() % 4) {
        case 0:
            if constexpr (kIsEntity<Object>) {
                auto fetched = std::make_shared<Object>(OnHandle(session));
                if (!Ykr::IsLoaded())
                    ExpectNotLoaded(fetched->GetStatus(), CallsSdk(*fetched, kFetch), "a fetch");
                thing.twinOwned = TwinOfFetched(*fetched);
                thing.owned = std::move(fetched);
            }
            break;
        case 1:
            if constexpr (std::is_copy_constructible_v<Object>) {
                if (const Thing* const source = session.PickLike(*thing.handler)) {
                    thing.owned = std::make_shared<Object>(*static_cast<const Object*>(source->object));
                    thing.twinOwned = std::make_shared<Object>(*static_cast<const Object*>(OnTwin(source->twin)));
                }
            }
            break;
        case 2:
            if (Thing* const source = session.PickLike(*thing.handler)) {
                thing.owned = std::make_shared<Object>(std::move(*static_cast<Object*>(source->object)));
                thing.twinOwned = std::make_shared<Object>(std::move(*static_cast<Object*>(OnTwin(source->twin))));
                if (source->origin == Origin::ByValue) { // The view moved, and still shows its owner's record.
                    thing.parent = source->parent;
                    thing.origin = Origin::ByValue;
                    thing.field = source->field;
                    thing.index = source->index;
                }
                MovedOutOf(session, *source);
            }
            break;
        default:
            break;
        }
        if (!thing.owned) {
            BuildAnew<Object>([&](const auto&... arguments) {
                thing.owned = std::make_shared<Object>(arguments...);
                OnTwin(thing);
                thing.twinOwned = std::make_shared<Object>(arguments...);
            });
        }
        if (!thing.owned)
            return;
        thing.object = thing.owned.get();
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
    }

private:
    enum Operation : std::uint8_t { kFetch, kCommit, kCopy, kMove, kMoveOut, kRelease, kFirstField };

    /// A new entity, or the handle of a held one.
    static YkrHandle OnHandle(Session& session) {
        if ((session.Byte() & 1U) != 0) {
            if (const Thing* const other = session.Pick([](const Thing& held) { return !held.movedFrom; }))
                return other->handler->HandleOf(*other);
        }
        return Fuzz::model.Add(YkrEntityTypeUnknown);
    }

    static std::shared_ptr<Object> TwinOfFetched(const Object& fetched) {
        OnTwin(fetched);
        if constexpr (std::is_copy_constructible_v<Object>)
            return std::make_shared<Object>(fetched);
        else // A class that cannot be copied has a twin fetched as it was, and lent as it is.
            return std::make_shared<Object>(fetched.GetId());
    }

    /// Refetches both, after the SDK changed the entity if a byte says so. The twin's structure is then lent too, until
    /// it takes a copy of it again, which it can only while it has handed out nothing. While nothing is loaded a fetch
    /// changes nothing.
    static void Refetch(Session& session, Thing& thing, Object& object, Object& twin) {
        if ((session.Byte() & 1U) != 0)
            Fuzz::model.Change(object.GetId());
        const bool callsSdk = CallsSdk(object, Operation::kFetch);
        const YkrStatus status = object.Fetch();
        ExpectSame(OnTwin(twin).Fetch() == status, "the status of a fetch");
        if (!Ykr::IsLoaded())
            return ExpectNotLoaded(status, callsSdk, "a fetch");
        session.Replaced(thing.id, Change::Refetch);
        OwnTwin(twin);
    }

    /// Commits both; an entity that the first commit creates is the one that the second creates too.
    static void Commit(Object& object, Object& twin) {
        if (Fuzz::model.EntityCount() + 1 >= Fuzz::kMaxEntities)
            return; // Where the SDK makes no more entities, only one of the two would be created.
        const YkrHandle before = object.GetId();
        const bool callsSdk = CallsSdk(object, Operation::kCommit);
        const YkrStatus status = object.Commit();
        if (object.GetId() != before)
            Fuzz::model.CreateAgain(object.GetId());
        ExpectSame(OnTwin(twin).Commit() == status, "the status of a commit");
        Fuzz::model.ForgetCreateAgain();
        if (!Ykr::IsLoaded())
            ExpectNotLoaded(status, callsSdk, "a commit");
    }

    /// Whether a fetch or a commit of the wrapper calls the SDK: a fetch where its class has a get entry point and it
    /// has a handle, a commit where its class creates and it has no handle, or changes and it has one.
    static bool CallsSdk(const Object& object, Operation operation) {
        const Detail::Node* const node = Detail::Access::PrivateOf(object).Get();
        if (!node)
            return false;
        const Detail::Class& type = *node->type;
        if (operation == kFetch)
            return type.get && object.GetId();
        return object.GetId() ? type.modify != nullptr : type.create != nullptr;
    }

    /// What a move out of a thing left.
    static void MovedOutOf(Session& session, Thing& source) {
        if (!source.IsOwnedHere())
            return; // A wrapper that its parent handed out is copied from instead.
        source.movedFrom = true;
        session.DropBelow(source.id);
    }

    /// Moves a held thing or a new one into this one.
    static void MoveInto(Session& session, Thing& thing, Object& object, Object& twin) {
        const bool wasEmpty = thing.movedFrom;
        const std::uint32_t id = thing.id;
        if ((session.Byte() & 1U) != 0) {
            Thing* const source = session.PickLike(HandlerOf<Object>());
            if (!source)
                return;
            object = std::move(*static_cast<Object*>(source->object));
            OnTwin(twin) = std::move(*static_cast<Object*>(source->twin));
            thing.movedFrom = false;
            const std::uint32_t sourceId = source->id;
            if (wasEmpty && source != &thing && source->IsOwnedHere())
                source->movedFrom = true; // It gave its private part away.
            session.DropBelow(id);
            if (session.Find(sourceId))
                session.DropBelow(sourceId);
        } else if constexpr (std::is_default_constructible_v<Object>) {
            object = Object();
            OnTwin(twin);
            twin = Object();
            thing.movedFrom = false;
            session.DropBelow(id);
        }
    }

    /// Moves this thing into a new one, which then goes.
    static void MoveOut(Session& session, Thing& thing, Object& object, Object& twin) {
        if constexpr (std::is_default_constructible_v<Object>) {
            if ((session.Byte() & 1U) != 0) {
                Object sink;
                sink = std::move(object);
                OnTwin(twin);
                Object twinSink;
                twinSink = std::move(twin);
                session.DropBelow(thing.id);
                return;
            }
        }
        { const Object sink(std::move(object)); }
        { const Object twinSink(std::move(OnTwin(twin))); }
        MovedOutOf(session, thing);
    }

    static void ActOnField(Session& session, Thing& thing, Object& object, Object& twin, std::uint32_t chosen) {
        std::uint32_t field = 0;
        Fields<Object>::Each([&](const auto& descriptor) {
            if (field == chosen)
                ActOn(session, thing, object, twin, field, descriptor);
            ++field;
        });
    }
};

/// A reference into a plain array's buffer.
template <class Value> class ReferenceHandler final : public Handler {
public:
    void Read(const Thing& thing) const override {
        ReadValue(*static_cast<const Value*>(thing.object));
        ExpectSame(std::memcmp(thing.object, thing.twin, sizeof(Value)) == 0, "a value read through a reference");
    }

    void Act(Session& session, Thing& thing) const override {
        if ((session.Byte() & 1U) != 0) {
            const auto value = session.in.Next<Value>();
            *static_cast<Value*>(thing.object) = value;
            *static_cast<Value*>(OnTwin(thing.twin)) = value;
            session.Rewritten(thing.parent);
        } else {
            session.Drop(thing.id);
        }
    }
};

/// An array: a view that a getter returned, one that the target built, or a list that an operation returned.
template <class Array> class ArrayHandler final : public Handler {
public:
    bool IsArray() const override { return true; }

    const void* IdentityOf(const Thing& thing) const override {
        return Detail::Access::PrivateOf(*static_cast<const Array*>(thing.object)).Get();
    }

    std::uint32_t CountOf(const Thing& thing) const override {
        return static_cast<std::uint32_t>(static_cast<const Array*>(thing.object)->size());
    }

    /// A text array has the slots below its count, while its elements are not null.
    std::optional<const char*> TextInSlot(const Thing& holder, std::uint32_t slot, bool ofTwin) const override {
        if constexpr (std::is_same_v<Array, UTF8StringArray>) {
            try {
                return static_cast<Array*>(ofTwin ? holder.twin : holder.object)->at(slot).c_str();
            } catch (const std::out_of_range& /*no such slot*/) {
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> ValuesOf(const Thing& thing) const override {
        if constexpr (kIsPlainArray<Array>) {
            const Array& array = *static_cast<const Array*>(thing.object);
            std::string values;
            for (unsigned int index = 0; index < static_cast<unsigned int>(array.size()); ++index)
                values.append(reinterpret_cast<const char*>(&array[index]), sizeof array[index]);
            return values;
        } else {
            return std::nullopt;
        }
    }

    void Read(const Thing& thing) const override {
        const Array& array = *static_cast<const Array*>(thing.object);
        const Array& twin = *static_cast<const Array*>(thing.twin);
        ExpectSame(array.size() == twin.size(), "the size of an array");
        for (unsigned int index = 0; index < static_cast<unsigned int>(array.size()); ++index) {
            if constexpr (std::is_same_v<Array, UTF8StringArray>) {
                ReadText(array[index].c_str());
                ExpectSameText(array[index].c_str(), twin[index].c_str());
                ExpectSame(array[index].size() == twin[index].size(), "the size of a text in an array");
            } else if constexpr (kIsPlainArray<Array>) {
                ReadValue(array[index]);
                ExpectSame(std::memcmp(&array[index], &twin[index], sizeof array[index]) == 0,
                           "an element of an array");
            }
        }
        if constexpr (!kIsPlainArray<Array> && !std::is_same_v<Array, UTF8StringArray>)
            ReadElements(array, twin);
    }

    void Act(Session& session, Thing& thing) const override {
        Array& array = *static_cast<Array*>(thing.object);
        Array& twin = *static_cast<Array*>(thing.twin);
        const std::uint32_t id = thing.id;
        switch (session.Byte() % 7) {
        case 0: {
            const std::uint32_t length = session.Length();
            array.resize(length);
            OnTwin(twin).resize(length);
            session.ArrayChanged(id, ArrayChange::Resize);
            break;
        }
        case 1:
            array.clear();
            OnTwin(twin).clear();
            session.ArrayChanged(id, ArrayChange::Assign);
            break;
        case 2:
            if (WithSource<Array>(session, [&](const Array& source, const Array& twinSource) {
                    array = source;
                    OnTwin(twin) = twinSource;
                }))
                session.ArrayChanged(id, ArrayChange::Assign);
            break;
        case 3:
            MoveInto(session, id, array, twin);
            break;
        case 4:
            HoldElement(session, thing, array, twin);
            break;
        case 5:
            if constexpr (kIsPlainArray<Array>) {
                using Value = typename ArrayKind<Array>::Plain;
                std::vector<Value> values(session.Length());
                for (Value& value : values)
                    value = session.in.Next<Value>();
                const bool null = (session.Byte() & 1U) != 0;
                array.assign(null ? nullptr : values.data(), static_cast<unsigned int>(values.size()));
                OnTwin(twin).assign(null ? nullptr : values.data(), static_cast<unsigned int>(values.size()));
                session.ArrayChanged(id, ArrayChange::Assign);
            } else {
                MoveOut(session, thing, array, twin);
            }
            break;
        default:
            session.Drop(id);
            break;
        }
    }

    static void Build(Session& session) {
        std::optional<Array> fresh = Fresh<Array>(session);
        Thing thing;
        thing.handler = &HandlerOf<Array>();
        thing.owned = std::make_shared<Array>(std::move(*fresh));
        thing.twinOwned = TwinOf(*static_cast<const Array*>(thing.owned.get()));
        thing.object = thing.owned.get();
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
    }

    /// Holds a list that an operation returned, and for its twin a copy, which owns its elements.
    static void HoldList(Session& session, Array list) {
        Thing thing;
        thing.handler = &HandlerOf<Array>();
        thing.twinOwned = TwinOf(list);
        thing.owned = std::make_shared<Array>(std::move(list));
        thing.object = thing.owned.get();
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
    }

private:
    /// A copy that owns its elements. A copy of an array of wrappers is a second view of the same cells, which would
    /// make the twin show what is done to the array, so the twin gets the elements by assignment; an array that
    /// cannot be assigned to is only ever held as its owner's view, whose twin is the twin owner's.
    static std::shared_ptr<Array> TwinOf(const Array& array) {
        OnTwin(array);
        if constexpr (kIsPlainArray<Array> || !std::is_copy_assignable_v<Array>) {
            return std::make_shared<Array>(array);
        } else {
            auto twin = std::make_shared<Array>();
            *twin = array;
            return twin;
        }
    }

    /// A held array or a new one: a move from a view, or into one, copies.
    static void MoveInto(Session& session, std::uint32_t id, Array& array, Array& twin) {
        if ((session.Byte() & 1U) == 0) {
            Array fresh = std::move(*Fresh<Array>(session));
            Array twinFresh = fresh;
            array = std::move(fresh);
            OnTwin(twin) = std::move(twinFresh);
            session.ArrayChanged(id, ArrayChange::Moved);
            return;
        }
        Thing* const source = session.PickLike(HandlerOf<Array>());
        if (!source)
            return;
        const std::uint32_t sourceId = source->id;
        const bool sourceOwnedHere = source->IsOwnedHere();
        array = std::move(*static_cast<Array*>(source->object));
        OnTwin(twin) = std::move(*static_cast<Array*>(source->twin));
        session.ArrayChanged(id, ArrayChange::Moved);
        if (sourceOwnedHere && sourceId != id && session.Find(sourceId))
            session.ArrayChanged(sourceId, ArrayChange::Moved); // Two arrays that own their cells swap them.
    }

    /// Moves out of what the array holds, in ways that must copy: an array of wrappers swaps two elements or moves a
    /// wrapper out of one, and an array that a getter handed out may be moved out of whole; the allocations that the
    /// target makes to prepare do not count for a step that fails one.
    static void MoveOut(Session& session, const Thing& thing, Array& array, Array& twin) {
        if constexpr (!std::is_same_v<Array, UTF8StringArray>) {
            const std::uint8_t way = session.Byte();
            if (way % 3 == 0)
                return SwapElements(session, thing.id, array, twin);
            if (way % 3 == 1)
                return MoveElementOut(session, array, twin);
        }
        MoveArrayOut(session, thing, array, twin);
    }

    /// The twin of an element, which owns its structure, as HoldElement() makes it.
    template <class Element> static Element& TwinElement(Array& twin, std::uint32_t index) {
        Element& element = OnTwin(twin)[index];
        OwnTwin(element);
        return element;
    }

    /// What a move out of an element, or out of an array that a getter handed out, returned: a value of its own, not a
    /// second view of its source, whose values the reads after the step compare with those of its twin. `fault` says
    /// what the library did otherwise.
    template <class Moved> static void ExpectOwnValue(const Moved& moved, const Moved& source, const char* fault) {
        const void* const contents = Detail::Access::PrivateOf(moved).Get();
        if (contents && contents == Detail::Access::PrivateOf(source).Get())
            Fuzz::Fail(fault);
    }

    /// std::swap() of two elements, which moves a wrapper out of one: it exchanges their values, or throws
    /// std::bad_alloc and leaves each showing either its own value or the other's, and gives the SDK nothing back,
    /// which Session::Step() checks. The twins, which do not run out of memory, are then made to show the same.
    static void SwapElements(Session& session, std::uint32_t id, Array& array, Array& twin) {
        using Element = typename ArrayKind<Array>::Wrapped;
        if constexpr (std::is_copy_constructible_v<Element> && std::is_copy_assignable_v<Element>) {
            const auto size = static_cast<std::uint32_t>(array.size());
            if (size == 0)
                return;
            const std::uint32_t first = session.Byte() % size;
            const std::uint32_t second = session.Byte() % size;
            std::optional<SpareAllocations> preparing(std::in_place); // Only the swap counts.
            Element& one = array[first];
            Element& other = array[second];
            session.MovingElements(Session::ElementMove::Swap, DifferenceOf(one, other) != nullptr);
            preparing.reset();
            try {
                std::swap(one, other);
            } catch (const std::bad_alloc& /*failed*/) {
                if (Fuzz::AllocationFailed())
                    TwinsShowWhatSwapLeft(one, other, TwinElement<Element>(twin, first),
                                          TwinElement<Element>(twin, second));
                session.ElementsMoved(id, first, second);
                throw;
            }
            Element& twinOne = TwinElement<Element>(twin, first);
            Element& twinOther = TwinElement<Element>(twin, second);
            if (DifferenceOf(one, twinOther) || DifferenceOf(other, twinOne))
                Fuzz::Fail(Fuzz::AllocationFailed() ? "returned from std::swap of two elements, in which an "
                                                      "allocation failed, without exchanging their values"
                                                    : "returned from std::swap of two elements without exchanging "
                                                      "their values");
            std::swap(twinOne, twinOther);
            session.ElementsMoved(id, first, second);
        }
    }

    /// After a swap that ran out of memory, each element shows its own value or the other's; each twin, which still
    /// shows the value before the step, is given what its element shows.
    template <class Element>
    static void TwinsShowWhatSwapLeft(const Element& one, const Element& other, Element& twinOne, Element& twinOther) {
        const bool oneKept = !DifferenceOf(one, twinOne);
        const bool otherKept = !DifferenceOf(other, twinOther);
        if ((!oneKept && DifferenceOf(one, twinOther)) || (!otherKept && DifferenceOf(other, twinOne)))
            Fuzz::Fail("left an element of a swap that ran out of memory showing neither its value nor the other's");
        const Element oneBefore(twinOne);
        const Element otherBefore(twinOther);
        if (!oneKept)
            twinOne = otherBefore;
        if (!otherKept)
            twinOther = oneBefore;
    }

    /// A wrapper moved out of an element, which copies it, held as one that the target built; if std::bad_alloc comes
    /// out, the element is as it was, which Session::Step() checks.
    static void MoveElementOut(Session& session, Array& array, Array& twin) {
        using Element = typename ArrayKind<Array>::Wrapped;
        const auto size = static_cast<std::uint32_t>(array.size());
        if (size == 0 || !session.MayBuild())
            return;
        const std::uint32_t index = session.Byte() % size;
        std::optional<SpareAllocations> preparing(std::in_place); // Only the move counts.
        Element& element = array[index];
        const auto moved = std::make_shared<std::optional<Element>>();
        session.MovingElements(Session::ElementMove::MoveOut);
        preparing.reset();
        moved->emplace(std::move(element));
        Element& twinElement = TwinElement<Element>(twin, index);
        ExpectOwnValue(**moved, element,
                       "returned from a move out of an element with a second view of it, through which a write shows "
                       "in the other");
        HoldMoved<Element>(session, moved, std::make_shared<Element>(std::move(twinElement)));
    }

    /// An array that a getter handed out, moved out of whole, which copies it, held as one that the target built. An
    /// array of the target's own hands its cells over instead.
    static void MoveArrayOut(Session& session, const Thing& thing, Array& array, Array& twin) {
        if (thing.IsOwnedHere() || !session.MayBuild())
            return;
        std::optional<SpareAllocations> preparing(std::in_place); // Only the move counts.
        const auto moved = std::make_shared<std::optional<Array>>();
        session.MovingElements(Session::ElementMove::ArrayMoveOut);
        preparing.reset();
        moved->emplace(std::move(array));
        OnTwin(twin);
        ExpectOwnValue(**moved, array,
                       "returned from a move out of an array that a getter handed out with a second view of it, "
                       "through which a write shows in the other");
        HoldMoved<Array>(session, moved, std::make_shared<Array>(std::move(twin)));
    }

    template <class Moved>
    static void HoldMoved(Session& session, const std::shared_ptr<std::optional<Moved>>& moved,
                          std::shared_ptr<Moved> twinMoved) {
        Thing thing;
        thing.handler = &HandlerOf<Moved>();
        thing.object = &**moved;
        thing.owned = moved;
        thing.twin = twinMoved.get();
        thing.twinOwned = std::move(twinMoved);
        session.Add(std::move(thing));
    }

    static void HoldElement(Session& session, Thing& thing, Array& array, Array& twin) {
        const auto size = static_cast<std::uint32_t>(array.size());
        if (size == 0)
            return;
        const std::uint32_t index = session.Byte() % size;
        const bool checked = (session.Byte() & 1U) != 0;
        const auto element = [&](Array& of) -> decltype(auto) { return checked ? of.at(index) : of[index]; };
        if constexpr (std::is_same_v<Array, UTF8StringArray>) {
            UTF8StringRef view = element(array);
            TextViewHandler::Hold(session, thing.id, index, std::move(view), element(OnTwin(twin)),
                                  SlotView::DroppedWithSlot);
        } else if constexpr (kIsPlainArray<Array>) {
            using Value = typename ArrayKind<Array>::Plain;
            static const ReferenceHandler<Value> handler;
            auto& value = element(array);
            Thing reference = ChildOf(thing, handler, &value, &element(OnTwin(twin)), Origin::Field, 0);
            reference.index = index;
            session.Add(std::move(reference));
        } else {
            using Element = typename ArrayKind<Array>::Wrapped;
            auto& wrapper = element(array);
            auto& twinWrapper = element(OnTwin(twin));
            OwnTwin(twinWrapper);
            Thing held = ChildOf(thing, HandlerOf<Element>(), &wrapper, &twinWrapper, Origin::Element, 0);
            held.index = index;
            session.Add(std::move(held));
        }
    }
};

} // namespace Ykr::Fuzz::LentEdit
