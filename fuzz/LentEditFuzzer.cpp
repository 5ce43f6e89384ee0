// Plays the SDK from the fuzz input, as PlayedSdk.h says, and edits what it lends. The rest of the input, read between
// the fetches, is a sequence of steps, each of which builds a wrapper or applies one operation to something that the
// target holds: a wrapper, or a view, an element wrapper, a reference into a buffer or a text view that a wrapper
// handed out, or a list that an operation returned. After each step everything that is still alive is read back,
// every byte of the structure of a wrapper or view included, so that AddressSanitizer sees a dangling one. At the end
// of the input the wrappers are destroyed in an order that the input gives, after which the SDK must have back all
// that it lent, once.
//
// A step reads a byte s. With n things held, s modulo n + 1 equal to n builds: a byte chooses a class, and another how
// its wrapper is built (fetched on a new entity or on the handle of another wrapper, new, copied or moved from one
// held); or it fetches the 3D PDF streams, or starts the SDK again (Terminate() and Initialize(), or Unload(), Load()
// and Initialize()). Any other value chooses the thing to act on, whose handler reads a byte for the operation and then
// what the operation needs. A refetch may first let the SDK change the entity, so that counts change. Steps stop where
// the input ends, or after kMaxSteps.
//
// The values are checked against two models after every step:
// - Each thing has a twin, to which every operation is applied as well: a wrapper fetched on a handle has a copy, which
//   owns its structure from the start; a list that an operation returned has a copy of the list; anything else is
//   built from the twins as the thing is from what the target holds, and a wrapper that the twins lend that way (on
//   a handle slot or a handle field) takes a copy of its structure when it is first held, if it has handed out
//   nothing yet, since taking the copy ends what it handed out. Every value that both show
//   must agree: handles, counts, elements, texts, rows, cells, what element wrappers and views read, and the status of
//   each fetch and commit. They differ on purpose in two ways: a copy makes an empty text null, so the two are one
//   value here; and a refetch fetches for the twin too, whose structure is lent like the other's until it takes a
//   copy again, which it does at once if it has handed out nothing.
// - A step keeps the elements of every plain array that it does not resize or rewrite, and a resize keeps the prefix,
//   which catches what both the lent wrapper and its twin lose.
//
// What is held lives as long as the library promises, and is dropped exactly when an operation ends it:
// - a reference or pointer into a buffer (an element of a plain array, the text of a text view) lives until its owner
//   goes or is assigned to as a whole (a copy, a move, a refetch), or a setter, resize or assignment of that field, or
//   of an array on the same count, replaces the buffer; a resize to the count that the array has keeps it;
// - an element wrapper lives until its array is resized to another count, cleared, assigned with a different count,
//   or destroyed, or its array's owner is assigned to, or refetched with another count; an assignment of as many
//   elements, or a refetch that keeps the count, points it at its slot's new contents, and one on a handle slot whose
//   handle changed shows the new entity as a new wrapper would;
// - the view of an array lives as long as its owner, but for a move;
// - the view of an embedded or optional record, and the wrapper on a handle field, live until their owner goes, is
//   moved, or is copied into; a setter of the handle field ends the wrapper, one of the record copies into the view;
// - a text view of an array slot lives until its array is assigned to, and across a resize, a copy into or a refetch
//   of the owner only while its slot is still there; it never reads outside its text;
// - a view that a getter returns by value (a control point of a NURBS surface) lives until the owner is assigned to,
//   moved or refetched, or its grid is reshaped;
// - a list that an operation returned lives until the target drops it, and goes back to its releaser exactly as it
//   was lent, whatever is written through its elements;
// - a restart of the SDK ends nothing: what an earlier run lent is freed by the library itself, and the played SDK
//   refuses it.

#include <Ykr/Ykr.h>

#include "PlayedSdk.h"
#include "runtime/ArrayNode.h"
#include "runtime/Node.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace Ykr;

constexpr std::size_t kMaxSteps = 64;
constexpr std::size_t kMaxThings = 80;
constexpr std::size_t kMaxStandalone = 8;
constexpr std::uint32_t kMaxLength = 8;

class Handler;

/// How a thing came to be held.
enum class Origin : std::uint8_t {
    Standalone, ///< Built by the target, which owns it.
    Field,      ///< A getter of its parent returned it by reference: a view, or a reference into a buffer.
    Referenced, ///< The wrapper that a getter of a handle field of its parent returned.
    ByValue,    ///< A getter of its parent returned it by value, as a view; the target owns the object.
    Element,    ///< An element of its parent, an array.
};

/// Something that the target holds, and reads after every step.
struct Thing {
    std::uint32_t id = 0;
    const Handler* handler = nullptr;
    void* object = nullptr;
    /// What the target owns: a wrapper that it built, or what a getter returned by value.
    std::shared_ptr<void> owned;
    /// The same thing on the twins, to which every operation is applied as well; owned as `object` is.
    void* twin = nullptr;
    std::shared_ptr<void> twinOwned;
    std::uint32_t parent = 0; ///< 0 for none.
    Origin origin = Origin::Standalone;
    std::uint32_t field = 0; ///< Which field of the parent gave it.
    std::uint32_t index = 0; ///< Its element, slot or row in the parent.
    std::uint32_t group = 0; ///< The arrays of one parent on one count share a group that is not 0.
    bool movedFrom = false;
    std::uint32_t countBefore = 0;    ///< The number of elements of an array before the current operation.
    YkrHandle handleBefore = nullptr; ///< The handle of an entity wrapper before the current operation.

    /// Whether the target itself owns the object, so that a move out of it may leave it empty.
    bool IsOwnedHere() const { return origin == Origin::Standalone || origin == Origin::ByValue; }
};

class Session;

/// What the target does with one kind of thing.
class Handler {
public:
    Handler() = default;
    Handler(const Handler& other) = delete;
    Handler& operator=(const Handler& other) = delete;
    virtual ~Handler() = default;

    /// Reads the thing and its twin, and aborts where they show different values.
    virtual void Read(const Thing& thing) const = 0;
    virtual void Act(Session& session, Thing& thing) const = 0;
    /// The number of elements of an array; 0 for any other thing.
    virtual std::uint32_t CountOf(const Thing& /*thing*/) const { return 0; }
    /// The handle of an entity wrapper; null for any other thing.
    virtual YkrHandle HandleOf(const Thing& /*thing*/) const { return nullptr; }
    /// Two things with the same handler and identity are one.
    virtual const void* IdentityOf(const Thing& thing) const { return thing.object; }
    virtual bool IsArray() const { return false; }
    /// The bytes of the elements of a plain array, for the values that a step must keep; none for any other thing.
    virtual std::optional<std::string> ValuesOf(const Thing& /*thing*/) const { return std::nullopt; }
};

/// What the target holds for one input, and the rules by which it drops what an operation ended.
class Session {
public:
    explicit Session(Fuzz::Input& input) : in(input) {}
    Session(const Session& other) = delete;
    Session& operator=(const Session& other) = delete;

    Fuzz::Input& in;

    std::uint8_t Byte() { return in.Next<std::uint8_t>(); }
    std::uint32_t Length() { return Byte() % (kMaxLength + 1); }

    Thing* Find(std::uint32_t id) {
        const auto found = things.find(id);
        return found == things.end() ? nullptr : &found->second;
    }

    /// Holds a thing, or finds the same one held already; 0 once the target holds as much as it may.
    std::uint32_t Add(Thing thing) {
        const void* const identity = thing.handler->IdentityOf(thing);
        for (const auto& [id, held] : things) {
            if (held.handler == thing.handler && held.parent == thing.parent && !held.movedFrom &&
                held.handler->IdentityOf(held) == identity)
                return id;
        }
        if (things.size() >= kMaxThings)
            return 0;
        thing.id = nextId++;
        thing.countBefore = thing.handler->CountOf(thing);
        thing.handleBefore = thing.handler->HandleOf(thing);
        return things.emplace(thing.id, std::move(thing)).first->first;
    }

    /// A thing that `accepted` accepts, chosen by a byte; null if there is none.
    template <class Accept> Thing* Pick(Accept accepted) {
        std::vector<Thing*> candidates;
        for (auto& [id, thing] : things) {
            if (accepted(thing))
                candidates.push_back(&thing);
        }
        const std::uint8_t choice = Byte();
        return candidates.empty() ? nullptr : candidates[choice % candidates.size()];
    }

    /// A thing of the same kind, to take contents from.
    Thing* PickLike(const Handler& handler) {
        return Pick([&](const Thing& thing) { return thing.handler == &handler && !thing.movedFrom; });
    }

    bool MayBuild() const {
        std::size_t standalone = 0;
        for (const auto& [id, thing] : things)
            standalone += thing.origin == Origin::Standalone ? 1 : 0;
        return standalone < kMaxStandalone && things.size() < kMaxThings;
    }

    void Step();
    void DestroyAll();

    /// An operation wrote into an array through a reference, or may have changed it in a way that the target does not
    /// follow: its values are not checked against those before the step.
    void Rewritten(std::uint32_t id) { rewritten.push_back(id); }

    /// @name What an operation did
    /// Each drops what the operation ended, and keeps the rest.
    /// @{
    /// The thing goes, and all that came from it.
    void Drop(std::uint32_t id) {
        DropBelow(id);
        things.erase(id);
    }

    /// All that came from the thing goes: it was moved to or from.
    void DropBelow(std::uint32_t id) {
        for (const std::uint32_t child : ChildrenOf(id))
            Drop(child);
    }

    /// Whatever is held on an object that the library destroyed goes, whichever thing it was reached through.
    void DropObject(const void* object) {
        std::vector<std::uint32_t> held;
        for (const auto& [id, thing] : things) {
            if (thing.object == object)
                held.push_back(id);
        }
        for (const std::uint32_t id : held) {
            if (things.count(id) != 0)
                Drop(id);
        }
    }

    /// What one field of `parent` gave in one way goes.
    void DropField(std::uint32_t parent, Origin origin, std::uint32_t field) {
        for (const std::uint32_t child : ChildrenOf(parent)) {
            const Thing& thing = things.at(child);
            if (thing.origin == origin && thing.field == field)
                Drop(child);
        }
    }

    /// The child that one field of `parent` gave in one way, if it is held.
    Thing* FindField(std::uint32_t parent, Origin origin, std::uint32_t field) {
        for (auto& [id, thing] : things) {
            if (thing.parent == parent && thing.origin == origin && thing.field == field)
                return &thing;
        }
        return nullptr;
    }

    enum class Change : std::uint8_t { Copy, Refetch };

    /// The contents of an object were replaced as a whole.
    void Replaced(std::uint32_t id, Change change) {
        for (const std::uint32_t childId : ChildrenOf(id)) {
            const Thing& child = things.at(childId);
            if (child.handler->IsArray())
                ArrayChanged(childId, change == Change::Copy ? ArrayChange::OwnerCopied : ArrayChange::OwnerRefetched);
            else if (child.origin == Origin::ByValue || change == Change::Copy)
                Drop(childId);
            else
                Replaced(childId, change);
        }
    }

    enum class ArrayChange : std::uint8_t {
        Resize,
        Assign,
        OwnerCopied,    ///< The array's owner was assigned to as a whole.
        OwnerRefetched, ///< The array's owner was refetched.
    };

    /// An array was resized or assigned to, or its owner's contents were replaced.
    void ArrayChanged(std::uint32_t id, ArrayChange change) {
        Thing& array = things.at(id);
        const std::uint32_t count = array.handler->CountOf(array);
        const bool countChanged = array.countBefore != count;
        array.countBefore = count; // Seen to, so that a sibling that changed with it does not come back to it.
        const bool byOwner = change == ArrayChange::OwnerCopied || change == ArrayChange::OwnerRefetched;
        (change == ArrayChange::Resize ? resized : rewritten).push_back(id);
        if (change != ArrayChange::Resize || countChanged) {
            for (const std::uint32_t childId : ChildrenOf(id)) {
                const Thing& child = things.at(childId);
                if (child.origin == Origin::Element)
                    ElementChanged(childId, change, countChanged);
                else if (!(child.origin == Origin::ByValue && change != ArrayChange::Assign && child.index < count))
                    Drop(childId); // A reference into the buffer, or a text view of a slot that is not to stay.
            }
        }
        const Thing& changed = things.at(id);
        if (byOwner || changed.group == 0)
            return;
        // A change of the count, even of an array that reads as empty, changes the arrays on the same count.
        for (const std::uint32_t siblingId : ChildrenOf(changed.parent)) {
            const Thing& sibling = things.at(siblingId);
            if (sibling.group == changed.group && sibling.handler->IsArray() &&
                sibling.countBefore != sibling.handler->CountOf(sibling))
                ArrayChanged(siblingId, ArrayChange::Resize);
        }
    }

    /// An element wrapper ends with a change of its array's count and with an assignment to the array's owner. An
    /// assignment of as many elements, or a refetch that keeps the count, points it at its slot's new contents: a
    /// wrapper on a handle slot whose handle changed shows the new entity as a new wrapper would, and loses what it
    /// handed out, as a copy into it does; one on a record is refetched with its owner.
    void ElementChanged(std::uint32_t id, ArrayChange change, bool countChanged) {
        const Thing& element = things.at(id);
        if (countChanged || change == ArrayChange::OwnerCopied)
            Drop(id);
        else if (change != ArrayChange::OwnerRefetched)
            Replaced(id, Change::Copy);
        else if (element.handler->HandleOf(element) != element.handleBefore)
            Replaced(id, Change::Copy);
        else if (!element.handler->HandleOf(element))
            Replaced(id, Change::Refetch);
    }

    /// A text was written through a view: pointers into it go.
    void TextWritten(std::uint32_t holder, std::uint32_t slot) {
        for (const std::uint32_t childId : ChildrenOf(holder)) {
            const Thing& child = things.at(childId);
            if (child.origin == Origin::Field && child.index == slot && !child.handler->IsArray())
                Drop(childId);
        }
    }
    /// @}

private:
    std::vector<std::uint32_t> ChildrenOf(std::uint32_t parent) const {
        std::vector<std::uint32_t> children;
        for (const auto& [id, thing] : things) {
            if (thing.parent == parent && parent != 0)
                children.push_back(id);
        }
        return children;
    }

    void Build();
    void ExpectValuesKept() const;

    std::map<std::uint32_t, Thing> things;
    /// The model of the values that no operation may lose: the elements of each plain array before the step, which
    /// the step keeps but for the arrays that it resized (which keep their prefix) or rewrote.
    std::map<std::uint32_t, std::string> valuesBefore;
    std::vector<std::uint32_t> resized;
    std::vector<std::uint32_t> rewritten;
    std::uint32_t nextId = 1;
};

using Change = Session::Change;
using ArrayChange = Session::ArrayChange;

/// Aborts: the wrappers of what the SDK lent and their twins, which own their structures, show different values.
[[noreturn]] void Differ(const char* what) {
    std::fprintf(stderr, "The lent and the owned wrappers differ in %s.\n", what);
    std::abort();
}

void ExpectSame(bool same, const char* what) {
    if (!same)
        Differ(what);
}

/// A twin whose structure the SDK lent (the wrapper of a handle slot or field, and any twin after a refetch) takes an
/// exact copy of it instead, so that what the library does with lent contents is compared with what it does with its
/// own. Only while it has handed out nothing: an assignment to a whole wrapper ends what it handed out, which the
/// other would still show.
template <class Wrapper> void OwnTwin(Wrapper& twin) {
    if constexpr (std::is_copy_constructible_v<Wrapper> && std::is_copy_assignable_v<Wrapper>) {
        const Detail::Node* const node = Detail::Access::PrivateOf(twin).Get();
        if (node && Detail::IsFetched(*node) && !node->firstChild)
            twin = Wrapper(twin);
    }
}

/// @name Values from the input
/// @{

/// Null, or up to kMaxLength bytes.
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
/// @}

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
    } else if constexpr (std::is_default_constructible_v<Type>) {
        return std::optional<Type>(std::in_place);
    } else {
        return std::nullopt;
    }
}

/// The twin of a new object: a copy of an array, and another new object of any other class.
template <class Type> std::optional<Type> TwinOfFresh(const Type& fresh) {
    if constexpr (kIsArray<Type>)
        return fresh;
    else if constexpr (std::is_default_constructible_v<Type>)
        return Type();
    else
        return std::nullopt; // Fresh() makes none.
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

/// Calls `operation` on an object and on its twin; true if neither threw `Exception`. Only one of them throwing is a
/// difference.
template <class Exception, class Operation> bool OnBoth(Operation operation) {
    bool realThrew = false;
    bool twinThrew = false;
    try {
        operation(false);
    } catch (const Exception& /*refused*/) {
        realThrew = true;
    }
    try {
        operation(true);
    } catch (const Exception& /*refused*/) {
        twinThrew = true;
    }
    if (realThrew != twinThrew)
        Differ("whether an operation throws");
    return !realThrew;
}

/// @name Reading back
/// @{
template <class Value> void ReadValue(const Value& value) { Fuzz::ReadBytes(&value, sizeof value); }

void ReadText(const char* text) {
    if (text)
        Fuzz::ReadOwned(Detail::LayoutOf<char*>(), &text);
}

/// A copy makes an empty text null, so that a twin, a copy, may show null where the lent wrapper shows an empty text;
/// the two are the same value here.
void ExpectSameText(const char* real, const char* twin) {
    if (std::strcmp(real ? real : "", twin ? twin : "") == 0)
        return;
    std::fprintf(stderr, "The lent wrapper shows \"%s\", its twin \"%s\".\n", real ? real : "(null)",
                 twin ? twin : "(null)");
    Differ("a text");
}

void ExpectSameRecords(const Detail::Layout& layout, const void* real, const void* twin);

void ExpectSameElements(const Detail::Layout& element, const void* real, const void* twin, std::size_t count) {
    ExpectSame(count == 0 || (real == nullptr) == (twin == nullptr), "whether an array is null");
    for (std::size_t index = 0; index < count && real; ++index)
        ExpectSameRecords(element, Detail::FieldAt(real, index * element.size),
                          Detail::FieldAt(twin, index * element.size));
}

/// The values of two records at every depth: their bytes but for the pointers to their buffers, and what each
/// buffer holds. A buffer that stays with its structure when the rest is copied is passed over, since a twin is a copy.
void ExpectSameRecords(const Detail::Layout& layout, const void* real, const void* twin) {
    using Kind = Detail::Buffer::Kind;
    std::vector<bool> skipped(layout.size, false);
    for (const Detail::Buffer& buffer : layout) {
        std::fill_n(skipped.begin() + buffer.pointer, sizeof(void*), true);
        if (buffer.uncopied)
            std::fill_n(skipped.begin() + buffer.count, sizeof(std::uint32_t), true);
    }
    const auto* const realBytes = static_cast<const unsigned char*>(real);
    const auto* const twinBytes = static_cast<const unsigned char*>(twin);
    for (std::size_t offset = 0; offset < layout.size; ++offset)
        ExpectSame(skipped[offset] || realBytes[offset] == twinBytes[offset], "the fields of a structure");
    for (const Detail::Buffer& buffer : layout) {
        if (buffer.uncopied)
            continue;
        const void* const realOwned = Detail::LoadPointer(Detail::FieldAt(real, buffer.pointer));
        const void* const twinOwned = Detail::LoadPointer(Detail::FieldAt(twin, buffer.pointer));
        const auto datumSize = [&] {
            return buffer.datumSize(Detail::LoadCount(Detail::FieldAt(real, buffer.count), false));
        };
        if (buffer.kind == Kind::Text || (buffer.kind == Kind::Datum && datumSize() == YkrTextDatum)) {
            ExpectSameText(static_cast<const char*>(realOwned), static_cast<const char*>(twinOwned));
        } else if (buffer.kind == Kind::Datum) {
            ExpectSame((realOwned == nullptr) == (twinOwned == nullptr), "whether a datum is null");
            ExpectSame(!realOwned || std::memcmp(realOwned, twinOwned, datumSize()) == 0, "a datum");
        } else if (buffer.kind == Kind::Record) {
            ExpectSame((realOwned == nullptr) == (twinOwned == nullptr), "whether a record is null");
            if (realOwned)
                ExpectSameRecords(*buffer.element, realOwned, twinOwned);
        } else if (buffer.kind != Kind::Rows) {
            ExpectSameElements(*buffer.element, realOwned, twinOwned, Detail::LengthOf(buffer, real));
        } else {
            const auto* const lengths =
                static_cast<const std::uint32_t*>(Detail::LoadPointer(Detail::FieldAt(real, buffer.extent)));
            const std::size_t rows = Detail::LengthOf(buffer, real);
            ExpectSame(rows == 0 || (realOwned == nullptr) == (twinOwned == nullptr), "whether the rows are null");
            for (std::size_t row = 0; row < rows && realOwned && lengths; ++row)
                ExpectSameElements(*buffer.element,
                                   Detail::LoadPointer(Detail::FieldAt(realOwned, row * sizeof(void*))),
                                   Detail::LoadPointer(Detail::FieldAt(twinOwned, row * sizeof(void*))), lengths[row]);
        }
    }
}

/// Every byte of the structure that a wrapper shows, and of all that it owns; and the same values in its twin.
template <class Wrapper> void ReadStructures(const Wrapper& wrapper, const Wrapper& twin) {
    const Detail::Node* const node = Detail::Access::PrivateOf(wrapper).Get();
    const Detail::Node* const twinNode = Detail::Access::PrivateOf(twin).Get();
    ExpectSame((node == nullptr) == (twinNode == nullptr), "whether a wrapper has contents");
    if (!node)
        return;
    Fuzz::ReadOwned(node->type->layout, node->data);
    ExpectSameRecords(node->type->layout, node->data, twinNode->data);
}

/// The same for the elements of an array of wrappers, which are read through their array so that no element wrapper
/// is made.
template <class Array> void ReadElements(const Array& array, const Array& twin) {
    const Detail::ArrayNode& node = Detail::NodeIn(Detail::Access::PrivateOf(array));
    const Detail::ArrayNode& twinNode = Detail::NodeIn(Detail::Access::PrivateOf(twin));
    const void* const elements = Detail::LoadPointer(node.pointer);
    const std::size_t count = elements ? node.Length() : 0;
    for (std::size_t index = 0; index < count; ++index)
        Fuzz::ReadOwned(node.slot, Detail::FieldAt(elements, index * node.slot.size));
    ExpectSameElements(node.slot, elements, Detail::LoadPointer(twinNode.pointer), count);
}
/// @}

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
    Thing held = ChildOf(owner, HandlerOf<Array>(), &view, &array.get(twin), Origin::Field, field);
    held.group = array.group;
    const std::uint32_t viewId = session.Add(std::move(held));
    if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
        if (viewId != 0 && (session.Byte() & 1U) != 0 &&
            WithSource<Array>(session, [&](const Array& source, const Array& twinSource) {
                array.set(object, source);
                array.set(twin, twinSource);
            }))
            session.ArrayChanged(viewId, ArrayChange::Assign);
    }
}

template <class Owner, class Set>
void ActOn(Session& session, Thing& /*owner*/, Owner& object, Owner& twin, std::uint32_t /*field*/,
           const TextField<Set>& text) {
    const UTF8String value = TextFrom(session);
    text.set(object, value);
    text.set(twin, value);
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
            record.set(twin, twinSource);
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
        OwnTwin(handle.get(twin));
        session.Add(
            ChildOf(owner, HandlerOf<Target>(), &handle.get(object), &handle.get(twin), Origin::Referenced, field));
        return;
    }
    const std::uint32_t ownerId = owner.id;
    const void* const cached = &handle.get(object); // The source may be this very wrapper, held in another way.
    if (WithSource<Target>(session, [&](const Target& source, const Target& twinSource) {
            handle.set(object, source);
            handle.set(twin, twinSource);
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
                        twin = twinSource;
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
                thing.twinOwned = TwinOfFetched(*fetched);
                thing.owned = std::move(fetched);
            }
            break;
        case 1:
            if constexpr (std::is_copy_constructible_v<Object>) {
                if (const Thing* const source = session.PickLike(*thing.handler)) {
                    thing.owned = std::make_shared<Object>(*static_cast<const Object*>(source->object));
                    thing.twinOwned = std::make_shared<Object>(*static_cast<const Object*>(source->twin));
                }
            }
            break;
        case 2:
            if (Thing* const source = session.PickLike(*thing.handler)) {
                thing.owned = std::make_shared<Object>(std::move(*static_cast<Object*>(source->object)));
                thing.twinOwned = std::make_shared<Object>(std::move(*static_cast<Object*>(source->twin)));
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
        if constexpr (std::is_default_constructible_v<Object>) {
            if (!thing.owned) {
                thing.owned = std::make_shared<Object>();
                thing.twinOwned = std::make_shared<Object>();
            }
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
        if constexpr (std::is_copy_constructible_v<Object>)
            return std::make_shared<Object>(fetched);
        else // A class that cannot be copied has a twin fetched as it was, and lent as it is.
            return std::make_shared<Object>(fetched.GetId());
    }

    /// Refetches both, after the SDK changed the entity if a byte says so. The twin's structure is then lent too, until
    /// it takes a copy of it again, which it can only while it has handed out nothing.
    static void Refetch(Session& session, Thing& thing, Object& object, Object& twin) {
        if ((session.Byte() & 1U) != 0)
            Fuzz::model.Change(object.GetId());
        const YkrStatus status = object.Fetch();
        ExpectSame(twin.Fetch() == status, "the status of a fetch");
        session.Replaced(thing.id, Change::Refetch);
        OwnTwin(twin);
    }

    /// Commits both; an entity that the first commit creates is the one that the second creates too.
    static void Commit(Object& object, Object& twin) {
        if (Fuzz::model.EntityCount() + 1 >= Fuzz::kMaxEntities)
            return; // Where the SDK makes no more entities, only one of the two would be created.
        const YkrHandle before = object.GetId();
        const YkrStatus status = object.Commit();
        if (object.GetId() != before)
            Fuzz::model.CreateAgain(object.GetId());
        ExpectSame(twin.Commit() == status, "the status of a commit");
        Fuzz::model.ForgetCreateAgain();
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
            twin = std::move(*static_cast<Object*>(source->twin));
            thing.movedFrom = false;
            const std::uint32_t sourceId = source->id;
            if (wasEmpty && source != &thing && source->IsOwnedHere())
                source->movedFrom = true; // It gave its private part away.
            session.DropBelow(id);
            if (session.Find(sourceId))
                session.DropBelow(sourceId);
        } else if constexpr (std::is_default_constructible_v<Object>) {
            object = Object();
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
                Object twinSink;
                twinSink = std::move(twin);
                session.DropBelow(thing.id);
                return;
            }
        }
        { const Object sink(std::move(object)); }
        { const Object twinSink(std::move(twin)); }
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
            *static_cast<Value*>(thing.twin) = value;
            session.Rewritten(thing.parent);
        } else {
            session.Drop(thing.id);
        }
    }
};

/// A pointer to a text, as a view's c_str() gave it.
class TextPointerHandler final : public Handler {
public:
    void Read(const Thing& thing) const override {
        ReadText(static_cast<const char*>(thing.object));
        ExpectSameText(static_cast<const char*>(thing.object), static_cast<const char*>(thing.twin));
    }
    void Act(Session& session, Thing& thing) const override { session.Drop(thing.id); }

    /// The text of `slot` of what `holder` holds, and the same of its twin.
    static void Hold(Session& session, std::uint32_t holder, std::uint32_t slot, const char* text,
                     const char* twinText) {
        static const TextPointerHandler handler;
        ExpectSameText(text, twinText);
        if (!text || !twinText)
            return;
        Thing pointer;
        pointer.handler = &handler;
        pointer.object = const_cast<char*>(text);
        pointer.twin = const_cast<char*>(twinText);
        pointer.parent = holder;
        pointer.origin = Origin::Field;
        pointer.index = slot;
        session.Add(std::move(pointer));
    }
};

/// A text view, of a slot of a text array or of a text that the target owns. Its parent is what holds its text.
class TextViewHandler final : public Handler {
public:
    static const TextViewHandler& Get() {
        static const TextViewHandler handler;
        return handler;
    }

    static void Hold(Session& session, std::uint32_t holder, std::uint32_t slot, UTF8StringRef view,
                     UTF8StringRef twinView) {
        Thing held;
        held.handler = &Get();
        held.owned = std::make_shared<UTF8StringRef>(std::move(view));
        held.object = held.owned.get();
        held.twinOwned = std::make_shared<UTF8StringRef>(std::move(twinView));
        held.twin = held.twinOwned.get();
        held.parent = holder;
        held.origin = Origin::ByValue;
        held.index = slot;
        session.Add(std::move(held));
    }

    void Read(const Thing& thing) const override {
        const UTF8StringRef& view = *static_cast<const UTF8StringRef*>(thing.object);
        const UTF8StringRef& twin = *static_cast<const UTF8StringRef*>(thing.twin);
        const unsigned int size = view.size();
        ExpectSame(size == twin.size(), "the size of a text view");
        for (unsigned int index = 0; index < size; ++index)
            ExpectSame(view[index] == twin[index], "a byte of a text view");
        if (view.c_str() && twin.c_str()) // A copy makes an empty text null, as ExpectSameText() says.
            ExpectSame(view.at(size) == twin.at(size), "the terminator of a text view");
        const UTF8String copy = view;
        ReadText(copy.c_str());
    }

    void Act(Session& session, Thing& thing) const override {
        UTF8StringRef& view = *static_cast<UTF8StringRef*>(thing.object);
        UTF8StringRef& twin = *static_cast<UTF8StringRef*>(thing.twin);
        const std::uint32_t holder = thing.parent;
        const std::uint32_t slot = thing.index;
        switch (session.Byte() % 10) {
        case 0: {
            const UTF8String text = TextFrom(session);
            view = text.c_str();
            twin = text.c_str();
            break;
        }
        case 1: {
            const UTF8String text = TextFrom(session);
            view = text;
            twin = text;
            break;
        }
        case 3:
            ReadByte(session, view, twin);
            return;
        case 2:
            if (const Thing* const other = session.PickLike(Get())) {
                const auto& source = *static_cast<const UTF8StringRef*>(other->object);
                const auto& twinSource = *static_cast<const UTF8StringRef*>(other->twin);
                if ((session.Byte() & 1U) != 0) {
                    view = source;
                    twin = twinSource;
                } else { // As into a view that a getter returned.
                    std::move(view) = source;
                    std::move(twin) = twinSource;
                }
            }
            break;
        case 4:
            if (Thing* const other = session.PickLike(Get())) { // They exchange their fields.
                view = std::move(*static_cast<UTF8StringRef*>(other->object));
                twin = std::move(*static_cast<UTF8StringRef*>(other->twin));
                std::swap(thing.parent, other->parent);
                std::swap(thing.index, other->index);
            }
            return;
        case 5: {
            const unsigned int length = session.Length();
            view.resize(length);
            twin.resize(length);
            break;
        }
        case 6:
            view.clear();
            twin.clear();
            break;
        case 7:
            WriteByte(session, view, twin);
            break;
        case 8:
            TextPointerHandler::Hold(session, holder, slot, view.c_str(), twin.c_str());
            return;
        default:
            session.Drop(thing.id);
            return;
        }
        session.TextWritten(holder, slot);
    }

private:
    /// Through the accessors that may write, as a caller that only reads through a view may use them.
    static void ReadByte(Session& session, UTF8StringRef& view, UTF8StringRef& twin) {
        const unsigned int size = view.size();
        if (size == 0)
            return;
        const std::uint8_t way = session.Byte();
        const unsigned int index = session.Byte() % size;
        const auto read = [&](UTF8StringRef& text) {
            switch (way % 4) {
            case 0:
                return text.at(index);
            case 1:
                return text[index];
            case 2:
                return text.front();
            default:
                return text.back();
            }
        };
        ExpectSame(read(view) == read(twin), "a byte read through a text view");
    }

    /// Through at(), operator[], front() or back(), below the text's size.
    static void WriteByte(Session& session, UTF8StringRef& view, UTF8StringRef& twin) {
        const unsigned int size = view.size();
        if (size == 0)
            return;
        const std::uint8_t way = session.Byte();
        const unsigned int index = session.Byte() % size;
        const char value = static_cast<char>(session.Byte());
        for (UTF8StringRef* const text : {&view, &twin}) {
            switch (way % 4) {
            case 0:
                text->at(index) = value;
                break;
            case 1:
                (*text)[index] = value;
                break;
            case 2:
                text->front() = value;
                break;
            default:
                text->back() = value;
                break;
            }
        }
    }
};

/// A text field that the target owns, with the views built on it as a caller builds them.
class OwnTextHandler final : public Handler {
public:
    struct OwnText {
        OwnText() = default;
        OwnText(const OwnText& other) = delete;
        OwnText& operator=(const OwnText& other) = delete;
        ~OwnText() { Ykr::Free(field); }

        char* field = nullptr;
    };

    void Read(const Thing& thing) const override {
        const char* const text = static_cast<const OwnText*>(thing.object)->field;
        ReadText(text);
        ExpectSameText(text, static_cast<const OwnText*>(thing.twin)->field);
    }

    void Act(Session& session, Thing& thing) const override {
        auto& own = *static_cast<OwnText*>(thing.object);
        auto& twin = *static_cast<OwnText*>(thing.twin);
        switch (session.Byte() % 3) {
        case 0:
            TextViewHandler::Hold(session, thing.id, 0, UTF8StringRef(own.field), UTF8StringRef(twin.field));
            break;
        case 1:
            TextPointerHandler::Hold(session, thing.id, 0, own.field, twin.field);
            break;
        default:
            session.Drop(thing.id);
            break;
        }
    }

    static void Build(Session& session) {
        static const OwnTextHandler handler;
        Thing thing;
        thing.handler = &handler;
        thing.owned = std::make_shared<OwnText>();
        thing.object = thing.owned.get();
        thing.twinOwned = std::make_shared<OwnText>();
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
    }
};

/// A variant that the target owns, with the views of its text.
class VariantHandler final : public Handler {
public:
    static const VariantHandler& Get() {
        static const VariantHandler handler;
        return handler;
    }

    void Read(const Thing& thing) const override {
        if (thing.movedFrom)
            return;
        const Variant& variant = *static_cast<const Variant*>(thing.object);
        const Variant& twin = *static_cast<const Variant*>(thing.twin);
        ReadText(variant.AsString().c_str());
        ExpectSame(variant.GetType() == twin.GetType(), "the type of a variant");
        ExpectSameText(variant.AsString().c_str(), twin.AsString().c_str());
    }

    void Act(Session& session, Thing& thing) const override {
        Variant& variant = *static_cast<Variant*>(thing.object);
        Variant& twin = *static_cast<Variant*>(thing.twin);
        const std::uint8_t operation = session.Byte() % 4;
        if (thing.movedFrom && operation == 0)
            return;
        switch (operation) {
        case 0:
            TextViewHandler::Hold(session, thing.id, 0, variant.AsString(), twin.AsString());
            break;
        case 1: // Into its own text field: the views stay.
            if (const Thing* const source = session.PickLike(Get())) {
                variant = *static_cast<const Variant*>(source->object);
                twin = *static_cast<const Variant*>(source->twin);
            } else {
                variant = VariantFrom(session);
                twin = variant;
            }
            thing.movedFrom = false;
            session.TextWritten(thing.id, 0);
            break;
        case 2: // The two exchange their texts, and the views would go with them.
            if (Thing* const source = session.PickLike(Get())) {
                if (thing.movedFrom)
                    source->movedFrom = true;
                variant = std::move(*static_cast<Variant*>(source->object));
                twin = std::move(*static_cast<Variant*>(source->twin));
                thing.movedFrom = false;
                session.DropBelow(source->id);
                session.DropBelow(thing.id);
            }
            break;
        default:
            session.Drop(thing.id);
            break;
        }
    }

    static void Build(Session& session) {
        Thing thing;
        thing.handler = &Get();
        if (Thing* const source = (session.Byte() & 1U) != 0 ? session.PickLike(Get()) : nullptr) {
            thing.owned = std::make_shared<Variant>(std::move(*static_cast<Variant*>(source->object)));
            thing.twinOwned = std::make_shared<Variant>(std::move(*static_cast<Variant*>(source->twin)));
            source->movedFrom = true;
            session.DropBelow(source->id);
        } else {
            thing.owned = std::make_shared<Variant>(VariantFrom(session));
            thing.twinOwned = std::make_shared<Variant>(*static_cast<const Variant*>(thing.owned.get()));
        }
        thing.object = thing.owned.get();
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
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
            twin.resize(length);
            session.ArrayChanged(id, ArrayChange::Resize);
            break;
        }
        case 1:
            array.clear();
            twin.clear();
            session.ArrayChanged(id, ArrayChange::Assign);
            break;
        case 2:
            if (WithSource<Array>(session, [&](const Array& source, const Array& twinSource) {
                    array = source;
                    twin = twinSource;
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
                twin.assign(null ? nullptr : values.data(), static_cast<unsigned int>(values.size()));
                session.ArrayChanged(id, ArrayChange::Assign);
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
        thing.twinOwned = TwinOf(*fresh);
        thing.owned = std::make_shared<Array>(std::move(*fresh));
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
            twin = std::move(twinFresh);
            session.ArrayChanged(id, ArrayChange::Assign);
            return;
        }
        Thing* const source = session.PickLike(HandlerOf<Array>());
        if (!source)
            return;
        const std::uint32_t sourceId = source->id;
        const bool sourceOwnedHere = source->IsOwnedHere();
        array = std::move(*static_cast<Array*>(source->object));
        twin = std::move(*static_cast<Array*>(source->twin));
        session.ArrayChanged(id, ArrayChange::Assign);
        if (sourceOwnedHere && sourceId != id && session.Find(sourceId))
            session.ArrayChanged(sourceId, ArrayChange::Assign); // Two arrays that own their cells swap them.
    }

    static void HoldElement(Session& session, Thing& thing, Array& array, Array& twin) {
        const auto size = static_cast<std::uint32_t>(array.size());
        if (size == 0)
            return;
        const std::uint32_t index = session.Byte() % size;
        const bool checked = (session.Byte() & 1U) != 0;
        const auto element = [&](Array& of) -> decltype(auto) { return checked ? of.at(index) : of[index]; };
        if constexpr (std::is_same_v<Array, UTF8StringArray>) {
            TextViewHandler::Hold(session, thing.id, index, element(array), element(twin));
        } else if constexpr (kIsPlainArray<Array>) {
            using Value = typename ArrayKind<Array>::Plain;
            static const ReferenceHandler<Value> handler;
            Thing reference = ChildOf(thing, handler, &element(array), &element(twin), Origin::Field, 0);
            reference.index = index;
            session.Add(std::move(reference));
        } else {
            using Element = typename ArrayKind<Array>::Wrapped;
            OwnTwin(element(twin));
            Thing held = ChildOf(thing, HandlerOf<Element>(), &element(array), &element(twin), Origin::Element, 0);
            held.index = index;
            session.Add(std::move(held));
        }
    }
};

/// @name The fields of each class
/// @{
template <> struct Fields<Crv::Nurbs> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetCtrlPts(); }, [](auto& c, const auto& a) { c.SetCtrlPts(a); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetWeights(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetKnots(); }));
    }
};

template <> struct Fields<Crv::PolyLine> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetPts(); }, [](auto& c, const auto& a) { c.SetPts(a); }));
        visit(RecordOf(
            [](auto& c) -> auto& { return c.GetTrsf(); }, [](auto& c, const auto& r) { c.SetTrsf(r); }));
    }
};

template <> struct Fields<Surf::Nurbs> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetUKnots(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetVKnots(); }));
        visit(Custom(&ActOnGrid));
    }

    /// Reshapes the grid, holds a view of a control point, or writes a point or a weight through the surface.
    static void ActOnGrid(Session& session, Thing& owner, Surf::Nurbs& surface, Surf::Nurbs& twin,
                          std::uint32_t field) {
        const unsigned int u = session.Byte() % 5;
        const unsigned int v = session.Byte() % 5;
        // A point outside the grid, and a weight of a surface that is not rational, are refused by both or neither.
        const auto onBoth = [&](auto operation) {
            OnBoth<std::out_of_range>([&](bool onTwin) {
                try {
                    operation(onTwin ? twin : surface);
                } catch (const Error& /*not rational*/) {
                    throw std::out_of_range("not rational");
                }
            });
        };
        switch (session.Byte() % 4) {
        case 0:
            if (u != surface.GetControlPointsUSize() || v != surface.GetControlPointsVSize()) {
                onBoth([&](Surf::Nurbs& of) { of.SetControlPointsSize(u, v); });
                session.DropField(owner.id, Origin::ByValue, field);
            }
            break;
        case 1: {
            std::shared_ptr<Vector3d> points[2];
            onBoth(
                [&](Surf::Nurbs& of) { points[&of == &twin] = std::make_shared<Vector3d>(of.GetControlPoint(u, v)); });
            if (!points[0])
                break;
            Thing point =
                ChildOf(owner, HandlerOf<Vector3d>(), points[0].get(), points[1].get(), Origin::ByValue, field);
            point.owned = std::move(points[0]);
            point.twinOwned = std::move(points[1]);
            session.Add(std::move(point));
            break;
        }
        case 2: {
            const Vector3d point(session.in.Next<double>(), 0, 0);
            onBoth([&](Surf::Nurbs& of) { of.SetControlPoint(u, v, point); });
            break;
        }
        default: {
            const auto weight = session.in.Next<double>();
            onBoth([&](Surf::Nurbs& of) { of.SetWeight(u, v, weight); });
            break;
        }
        }
    }
};

template <> struct Fields<Vector3d> {
    template <class Visit> static void Each(Visit&& visit) { visit(Custom(&SetX)); }

    static void SetX(Session& session, Thing& /*owner*/, Vector3d& vector, Vector3d& twin, std::uint32_t /*field*/) {
        const auto x = session.in.Next<double>();
        vector.SetX(x);
        twin.SetX(x);
    }
};

template <> struct Fields<Tess::Markup> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetCodes(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetTexts(); }));
        visit(TextOf([](auto& c, const auto& t) { c.SetLabel(t); }));
    }
};

template <> struct Fields<Tess::Tess3D> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetNormals(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetWireIndexes(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetTriangulatedIndexes(); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetFaceTessData(); },
            [](auto& c, const auto& a) { c.SetFaceTessData(a); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetTextureCoords(); }));
    }
};

template <> struct Fields<Tess::Face> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetStyleIndexes(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetSizesWires(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetSizesTriangulated(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetRGBAVertices(); }));
    }
};

template <> struct Fields<Tess::Base> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetCoords(); }));
    }
};

template <> struct Fields<Tess::Tess3DWire> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetSizesWires(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetRGBAVertices(); }));
    }
};

template <> struct Fields<Topo::Shell> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(OnCount(
            1, [](auto& c) -> auto& { return c.GetFaces(); }, [](auto& c, const auto& a) { c.SetFaces(a); }));
        visit(OnCount(
            1, [](auto& c) -> auto& { return c.GetOrientationWithShell(); }));
    }
};

template <> struct Fields<Topo::Face> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetSurface(); }, [](auto& c, const auto& h) { c.SetSurface(h); }));
        visit(RecordOf(
            [](auto& c) -> auto& { return c.GetSurfaceDomain(); },
            [](auto& c, const auto& r) { c.SetSurfaceDomain(r); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetLoops(); }, [](auto& c, const auto& a) { c.SetLoops(a); }));
    }
};

template <> struct Fields<Topo::Loop> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetCoEdges(); }, [](auto& c, const auto& a) { c.SetCoEdges(a); }));
    }
};

template <> struct Fields<Topo::CoEdge> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetNeighbor(); }, [](auto& c, const auto& h) { c.SetNeighbor(h); }));
    }
};

template <> struct Fields<Asm::ProductOccurrence> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetPOccurrences(); },
            [](auto& c, const auto& a) { c.SetPOccurrences(a); }));
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetPart(); }, [](auto& c, const auto& h) { c.SetPart(h); }));
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetPrototype(); }, [](auto& c, const auto& h) { c.SetPrototype(h); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetSceneParameters(); },
            [](auto& c, const auto& a) { c.SetSceneParameters(a); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetMaterialAndVisualisationSetup(); },
            [](auto& c, const auto& a) { c.SetMaterialAndVisualisationSetup(a); }));
        visit(Custom(&HoldLayerList));
    }

    /// The layers, a list that goes back to its releaser; the list of the real wrapper and a copy of it, which owns its
    /// elements, are held as a new array and its twin.
    static void HoldLayerList(Session& session, Thing& /*owner*/, Asm::ProductOccurrence& occurrence,
                              Asm::ProductOccurrence& /*twin*/, std::uint32_t /*field*/);
};

template <> struct Fields<Asm::PartDefinition> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(RecordOf(
            [](auto& c) -> auto& { return c.GetBoundingBox(); }, [](auto& c, const auto& r) { c.SetBoundingBox(r); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetRepItems(); }, [](auto& c, const auto& a) { c.SetRepItems(a); }));
    }
};

template <> struct Fields<Ri::RepresentationItem> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetTessBase(); }, [](auto& c, const auto& h) { c.SetTessBase(h); }));
    }
};

template <> struct Fields<Graph::SceneDisplayParameters> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetCamera(); }, [](auto& c, const auto& h) { c.SetCamera(h); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetLights(); }, [](auto& c, const auto& a) { c.SetLights(a); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetClippingPlanes(); },
            [](auto& c, const auto& a) { c.SetClippingPlanes(a); }));
        visit(OnCount(
            1, [](auto& c) -> auto& { return c.GetDefaultPerTypeIndexSize(); }));
        visit(OnCount(
            1, [](auto& c) -> auto& { return c.GetTypesOfDefaultStyleIndexes(); }));
    }
};

template <> struct Fields<MaterialAndVisualisationInfos> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetPathInAssemblyTree(); }));
        visit(RecordOf(
            [](auto& c) -> auto& { return c.GetMaterial(); }, [](auto& c, const auto& r) { c.SetMaterial(r); }));
    }
};

template <> struct Fields<Misc::Attribute> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(TextOf([](auto& c, const auto& t) { c.SetTitle(t); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetSingleAttributes(); },
            [](auto& c, const auto& a) { c.SetSingleAttributes(a); }));
    }
};

template <> struct Fields<Misc::SingleAttribute> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(TextOf([](auto& c, const auto& t) { c.SetTitle(t); }));
        visit(Custom(&ActOnValue));
    }

    /// Sets the typed value, from a held variant or a new one, or reads a copy of it.
    static void ActOnValue(Session& session, Thing& /*owner*/, Misc::SingleAttribute& single,
                           Misc::SingleAttribute& twin, std::uint32_t /*field*/) {
        switch (session.Byte() % 3) {
        case 0:
            if (const Thing* const source = session.PickLike(VariantHandler::Get())) {
                single.SetAttributeData(*static_cast<const Variant*>(source->object));
                twin.SetAttributeData(*static_cast<const Variant*>(source->twin));
            }
            break;
        case 1: {
            const Variant value = VariantFrom(session);
            single.SetAttributeData(value);
            twin.SetAttributeData(value);
            break;
        }
        default:
            ExpectSameText(single.GetAttributeData().AsString().c_str(), twin.GetAttributeData().AsString().c_str());
            break;
        }
    }
};

template <> struct Fields<Misc::AttributeUnit> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(TextOf([](auto& c, const auto& t) { c.SetName(t); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetAttributeBasicUnits(); },
            [](auto& c, const auto& a) { c.SetAttributeBasicUnits(a); }));
    }
};

template <> struct Fields<Misc::AttributeBasicUnit> {
    template <class Visit> static void Each(Visit&& visit) { visit(Custom(&SetFactor)); }

    static void SetFactor(Session& session, Thing& /*owner*/, Misc::AttributeBasicUnit& unit,
                          Misc::AttributeBasicUnit& twin, std::uint32_t /*field*/) {
        const auto factor = session.in.Next<double>();
        unit.SetFactor(factor);
        twin.SetFactor(factor);
    }
};

template <> struct Fields<PDF::Layer> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(TextOf([](auto& c, const auto& t) { c.SetName(t); }));
    }
};

template <> struct Fields<HLR::RepresentationItem> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetRepItem(); }, [](auto& c, const auto& h) { c.SetRepItem(h); }));
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetCurves(); }, [](auto& c, const auto& a) { c.SetCurves(a); }));
        visit(Custom(&HoldSectionFaces));
    }

    /// The section faces come by value, as a second view on the array that the item keeps.
    static void HoldSectionFaces(Session& session, Thing& owner, HLR::RepresentationItem& item,
                                 HLR::RepresentationItem& twin, std::uint32_t field) {
        Thing faces = ChildOf(owner, HandlerOf<HLR::SectionFaceArray>(), nullptr, nullptr, Origin::ByValue, field);
        faces.owned = std::make_shared<HLR::SectionFaceArray>(item.GetSectionFaces());
        faces.object = faces.owned.get();
        faces.twinOwned = std::make_shared<HLR::SectionFaceArray>(twin.GetSectionFaces());
        faces.twin = faces.twinOwned.get();
        session.Add(std::move(faces));
    }
};

template <> struct Fields<HLR::Curve> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(HandleOf(
            [](auto& c) -> auto& { return c.GetProjectedPolyLine(); },
            [](auto& c, const auto& r) { c.SetProjectedPolyLine(r); }));
    }
};

template <> struct Fields<HLR::SectionFace> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(Custom(
            [](Session& session, Thing& owner, HLR::SectionFace& face, HLR::SectionFace& twin, std::uint32_t field) {
                HoldRow(
                    session, owner, face, twin, field,
                    [](auto& f, unsigned int loop) -> auto& { return f.GetCurveIndexes(loop); });
            }));
        visit(Custom(
            [](Session& session, Thing& owner, HLR::SectionFace& face, HLR::SectionFace& twin, std::uint32_t field) {
                HoldRow(
                    session, owner, face, twin, field,
                    [](auto& f, unsigned int loop) -> auto& { return f.GetCurveOrientations(loop); });
            }));
    }

    /// Holds the row of a loop; the two rows of one loop share their count.
    template <class GetRow>
    static void HoldRow(Session& session, Thing& owner, HLR::SectionFace& face, HLR::SectionFace& twin,
                        std::uint32_t field, GetRow getRow) {
        const unsigned int loops = face.GetNbLoop();
        ExpectSame(loops == twin.GetNbLoop(), "the number of loops of a section face");
        if (loops == 0)
            return;
        const unsigned int loop = session.Byte() % loops;
        using Row = std::remove_reference_t<decltype(getRow(face, loop))>;
        Row* rows[2] = {};
        if (!OnBoth<std::out_of_range>([&](bool onTwin) { rows[onTwin] = &getRow(onTwin ? twin : face, loop); }))
            return; // The loop has no row.
        Thing held = ChildOf(owner, HandlerOf<Row>(), rows[0], rows[1], Origin::Field, field);
        held.index = loop;
        held.group = loop + 1;
        session.Add(std::move(held));
    }
};

template <> struct Fields<MD::FCF::DraftingRow> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetTextsInBoxes(); }));
    }
};

template <> struct Fields<Asm::Layer> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(TextOf([](auto& c, const auto& t) { c.SetLayerName(t); }));
        visit(Custom(
            [](Session& session, Thing& /*owner*/, Asm::Layer& layer, Asm::Layer& twin, std::uint32_t /*field*/) {
                const auto index = session.in.Next<std::uint16_t>();
                layer.SetLayer(index);
                twin.SetLayer(index);
            }));
    }
};

template <> struct Fields<Stream3DPDF> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetStream(); }));
        visit(Custom(
            [](Session& session, Thing& /*owner*/, Stream3DPDF& stream, Stream3DPDF& twin, std::uint32_t /*field*/) {
                const auto identifier = session.in.Next<std::uint32_t>();
                stream.SetIdentifier(identifier);
                twin.SetIdentifier(identifier);
            }));
    }
};

/// The views of an artwork, a list that goes back to its releaser, held as the layers of an occurrence are.
template <> struct Fields<PDF::Artwork3D> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(Custom([](Session& session, Thing& /*owner*/, PDF::Artwork3D& artwork, PDF::Artwork3D& /*twin*/,
                        std::uint32_t /*field*/) {
            PDF::ViewArray views;
            const YkrStatus status = artwork.GetViews(views);
            if (status == YkrStatusSuccess)
                ArrayHandler<PDF::ViewArray>::HoldList(session, std::move(views));
        }));
    }
};

void Fields<Asm::ProductOccurrence>::HoldLayerList(Session& session, Thing& /*owner*/,
                                                   Asm::ProductOccurrence& occurrence, Asm::ProductOccurrence& /*twin*/,
                                                   std::uint32_t /*field*/) {
    ArrayHandler<Asm::LayerArray>::HoldList(session, occurrence.GetLayerList());
}

/// The 3D PDF streams of a document, a list that goes back to its releaser.
void HoldStreams(Session& session) {
    Stream3DPDFArray streams;
    const YkrStatus status = (session.Byte() & 1U) != 0 ? Stream3DPDF::GetStreams("document.pdf", streams)
                                                        : Stream3DPDF::GetStreams("document.pdf", 1, streams);
    if (status == YkrStatusSuccess)
        ArrayHandler<Stream3DPDFArray>::HoldList(session, std::move(streams));
}

/// Starts the SDK again, after a Terminate() or after an Unload() and a Load(). Nothing that is held ends: a wrapper
/// whose contents an earlier run lent frees them itself.
void RestartSdk(Session& session) {
    if ((session.Byte() & 1U) != 0)
        Ykr::Terminate();
    else
        Fuzz::ReloadPlayedSdk();
    if (Ykr::Initialize() != YkrStatusSuccess)
        std::abort();
}
/// @}

/// What a step may build.
constexpr void (*kBuilders[])(Session& session) = {
    &ObjectHandler<Crv::Nurbs>::Build,
    &ObjectHandler<Crv::PolyLine>::Build,
    &ObjectHandler<Surf::Nurbs>::Build,
    &ObjectHandler<Tess::Markup>::Build,
    &ObjectHandler<Tess::Tess3D>::Build,
    &ObjectHandler<Tess::Base>::Build,
    &ObjectHandler<Tess::Tess3DWire>::Build,
    &ObjectHandler<Topo::Shell>::Build,
    &ObjectHandler<Topo::Face>::Build,
    &ObjectHandler<Topo::Loop>::Build,
    &ObjectHandler<Asm::ProductOccurrence>::Build,
    &ObjectHandler<Asm::PartDefinition>::Build,
    &ObjectHandler<Misc::Attribute>::Build,
    &ObjectHandler<PDF::Layer>::Build,
    &ObjectHandler<HLR::RepresentationItem>::Build,
    &ObjectHandler<Tess::Face>::Build,
    &ObjectHandler<Misc::SingleAttribute>::Build,
    &ObjectHandler<MaterialAndVisualisationInfos>::Build,
    &ObjectHandler<Vector3d>::Build,
    &ObjectHandler<Misc::AttributeUnit>::Build,
    &ArrayHandler<DoubleArray>::Build,
    &ArrayHandler<UnsignedLongArray>::Build,
    &ArrayHandler<UTF8StringArray>::Build,
    &ArrayHandler<Vector3dArray>::Build,
    &ArrayHandler<Topo::FaceArray>::Build,
    &ArrayHandler<Tess::FaceArray>::Build,
    &ArrayHandler<Misc::SingleAttributeArray>::Build,
    &ArrayHandler<Misc::AttributeBasicUnitArray>::Build,
    &OwnTextHandler::Build,
    &VariantHandler::Build,
    &ObjectHandler<MD::FCF::DraftingRow>::Build,
    &ObjectHandler<PDF::Artwork3D>::Build,
    &HoldStreams,
    &RestartSdk,
};

void Session::Build() {
    const auto builder = kBuilders[Byte() % std::size(kBuilders)];
    if (builder == &RestartSdk || MayBuild()) // A restart holds nothing new, so it may come at any step.
        builder(*this);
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
    const std::size_t choice = Byte() % (things.size() + 1);
    if (choice == things.size()) {
        Build();
    } else {
        Thing& thing = std::next(things.begin(), static_cast<std::ptrdiff_t>(choice))->second;
        thing.handler->Act(*this, thing);
    }
    for (const auto& [id, thing] : things)
        thing.handler->Read(thing);
    ExpectValuesKept();
}

void Session::DestroyAll() {
    while (!things.empty()) {
        Thing* const next = Pick([](const Thing& thing) { return thing.origin == Origin::Standalone; });
        if (!next)
            break;
        Drop(next->id);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Fuzz::StartPlayedSdk();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::model.Reset(data, size);
    {
        Session session(Fuzz::model.Cursor());
        for (std::size_t step = 0; step < kMaxSteps && session.in.Left() != 0; ++step)
            session.Step();
        session.DestroyAll();
    }
    Fuzz::model.ExpectAllBack();
    return 0;
}
