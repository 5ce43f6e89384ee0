#pragma once

// The handlers of texts that the lent-edit target holds: pointers to texts, text views, texts of its own, variants,
// and the fields of rich texts.

#include <Ykr/Ykr.h>

#include "LentEditSession.h"
#include "LentEditTwins.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Ykr::Fuzz::LentEdit {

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

/// A text view, of a slot of a text array or table or of a text that the target owns. Its parent is what holds its
/// text. A view that the library handed out on a slot reads that slot while its holder lives and has the slot, and no
/// text once either is gone, as Session::ExpectViewsShowTheirSlots() checks after every step; Thing::slotView says
/// how the target follows it.
class TextViewHandler final : public Handler {
public:
    static const TextViewHandler& Get() {
        static const TextViewHandler handler;
        return handler;
    }

    /// Holds a view of `slot` of `holder`, and its twin's, followed as `slotView` says.
    static void Hold(Session& session, std::uint32_t holder, std::uint32_t slot, UTF8StringRef view,
                     UTF8StringRef twinView, SlotView slotView) {
        Thing held;
        held.handler = &Get();
        held.owned = std::make_shared<UTF8StringRef>(std::move(view));
        held.object = held.owned.get();
        held.twinOwned = std::make_shared<UTF8StringRef>(std::move(twinView));
        held.twin = held.twinOwned.get();
        held.parent = holder;
        held.origin = Origin::ByValue;
        held.index = slot;
        held.slotView = slotView;
        session.Add(std::move(held));
    }

    void Read(const Thing& thing) const override {
        const UTF8StringRef& view = Of(thing.object);
        const UTF8StringRef& twin = Of(thing.twin);
        const unsigned int size = view.size();
        ExpectSame(size == twin.size(), "the size of a text view");
        for (unsigned int index = 0; index < size; ++index)
            ExpectSame(view[index] == twin[index], "a byte of a text view");
        if (view.c_str() && twin.c_str()) // A copy makes an empty text null, as ExpectSameText() says.
            ExpectSame(view.at(size) == twin.at(size), "the terminator of a text view");
        const UTF8String copy = view;
        ReadText(copy.c_str());
    }

    void ExpectShows(const Thing& thing, std::optional<const char*> slot,
                     std::optional<const char*> twinSlot) const override {
        UTF8StringRef& view = Of(thing.object);
        UTF8StringRef& twin = Of(thing.twin);
        ExpectSame(slot.has_value() == twinSlot.has_value(), "whether a text view has its slot");
        if (!slot) {
            ExpectNoText(view);
            ExpectNoText(twin);
        } else if (view.c_str() != *slot || twin.c_str() != *twinSlot) {
            std::fprintf(stderr, "A text view reads \"%s\" where its slot holds \"%s\".\n",
                         view.c_str() ? view.c_str() : "(null)", *slot ? *slot : "(null)");
            Fuzz::Fail("let a text view read other than what its holder holds in its slot");
        }
    }

    void Act(Session& session, Thing& thing) const override {
        UTF8StringRef& view = Of(thing.object);
        UTF8StringRef& twin = Of(thing.twin);
        const std::uint32_t holder = thing.parent;
        const std::uint32_t slot = thing.index;
        const bool hasSlot = HasSlot(session, thing);
        const std::uint8_t operation = session.Byte();
        const bool movesOut = operation % 10 == 9 && operation >= 128;
        session.ActingOnView(thing, hasSlot, movesOut ? 10 : operation % 10);
        if (thing.slotView == SlotView::Unfollowed && operation % 10 != 3 && operation % 10 != 4 && operation % 10 != 9)
            return; // Nothing is written through it, since the target does not know where that would go.
        switch (operation % 10) {
        case 0: {
            const UTF8String text = TextFrom(session);
            WriteThrough(hasSlot, text.size() != 0, view, twin, [&](UTF8StringRef& of) { of = text.c_str(); });
            break;
        }
        case 1: {
            const UTF8String text = TextFrom(session);
            WriteThrough(hasSlot, text.size() != 0, view, twin, [&](UTF8StringRef& of) { of = text; });
            break;
        }
        case 3:
            ReadByte(session, view, twin);
            return;
        case 2:
            if (const Thing* const other = session.PickLike(Get())) {
                const UTF8StringRef* const sources[2] = {&Of(other->object), &Of(other->twin)};
                const bool named = (session.Byte() & 1U) != 0;
                WriteThrough(hasSlot, sources[0]->size() != 0, view, twin, [&](UTF8StringRef& of) {
                    const UTF8StringRef& source = *sources[&of == &twin];
                    if (named)
                        of = source;
                    else // As into a view that a getter returned.
                        std::move(of) = source;
                });
            }
            break;
        case 4:
            if (Thing* const other = session.PickLike(Get())) { // They exchange their fields.
                view = std::move(Of(other->object));
                OnTwin(twin) = std::move(Of(other->twin));
                std::swap(thing.parent, other->parent);
                std::swap(thing.index, other->index);
                std::swap(thing.restartsWhenHeld, other->restartsWhenHeld);
                std::swap(thing.slotView, other->slotView);
            }
            return;
        case 5: {
            const unsigned int length = session.Length();
            WriteThrough(hasSlot, length != 0, view, twin, [&](UTF8StringRef& of) { of.resize(length); });
            break;
        }
        case 6:
            WriteThrough(hasSlot, false, view, twin, [&](UTF8StringRef& of) { of.clear(); });
            break;
        case 7:
            WriteByte(session, view, twin);
            break;
        case 8:
            TextPointerHandler::Hold(session, holder, slot, view.c_str(), OnTwin(twin).c_str());
            return;
        default:
            if (movesOut)
                return MoveIntoNew(session, thing);
            return session.Drop(thing.id);
        }
        session.TextWritten(holder, slot);
    }

private:
    static UTF8StringRef& Of(void* view) { return *static_cast<UTF8StringRef*>(view); }

    /// Whether the view has a field to write: a view of a slot only while its holder lives and has the slot.
    static bool HasSlot(Session& session, const Thing& thing) {
        if (thing.slotView == SlotView::None)
            return true;
        const Thing* const holder = thing.parent != 0 ? session.Find(thing.parent) : nullptr;
        return holder && holder->handler->TextInSlot(*holder, thing.index, false).has_value();
    }

    /// A view without its slot: it reads no text, and refuses every write that would store something with
    /// std::out_of_range; a clear() changes nothing.
    static void ExpectNoText(UTF8StringRef& view) {
        if (view.c_str() || view.size() != 0 || !UTF8String(view).is_null())
            Fuzz::Fail("let a text view read a text after its holder ended or its slot went");
        ExpectRefused([&] { std::as_const(view).at(0); });
        ExpectRefused([&] { view.at(0); });
        ExpectRefused([&] { view = "x"; });
        ExpectRefused([&] { view.resize(1); });
        try {
            view.clear();
        } catch (const std::out_of_range& /*refused*/) {
        }
        if (view.c_str() || view.size() != 0)
            Fuzz::Fail("stored a text through a text view after its holder ended or its slot went");
    }

    template <class Operation> static void ExpectRefused(Operation operation) {
        try {
            operation();
        } catch (const std::out_of_range& /*refused*/) {
            return;
        }
        Fuzz::Fail("took a write or a read through a text view after its holder ended or its slot went");
    }

    /// A write through the view, and then through its twin: refused by both with std::out_of_range where the view has
    /// no slot and the write `stores` something, and by neither where it has one.
    template <class Write>
    static void WriteThrough(bool hasSlot, bool stores, UTF8StringRef& view, UTF8StringRef& twin, Write write) {
        bool refused[2] = {};
        for (UTF8StringRef* const text : {&view, &twin}) {
            try {
                write(text == &twin ? OnTwin(twin) : view);
            } catch (const std::out_of_range& /*refused*/) {
                refused[text == &twin] = true;
            }
        }
        ExpectSame(refused[0] == refused[1], "whether a write through a text view is refused");
        if (hasSlot && refused[0])
            Fuzz::Fail("refused a write through a text view of a slot that its holder has");
        if (!hasSlot && stores && !refused[0])
            Fuzz::Fail("took a write through a text view after its holder ended or its slot went");
    }

    /// A view move-constructed from this one, held beside it: both show the same field. A view of a slot that the
    /// library handed out is held across every change from there on, as a caller keeps a view in a variable of its
    /// own; its source is followed as before.
    static void MoveIntoNew(Session& session, const Thing& source) {
        Thing moved = source;
        if (moved.slotView == SlotView::DroppedWithSlot)
            moved.slotView = SlotView::Held;
        moved.owned = std::make_shared<UTF8StringRef>(std::move(Of(source.object)));
        moved.object = moved.owned.get();
        moved.twinOwned = std::make_shared<UTF8StringRef>(std::move(Of(OnTwin(source.twin))));
        moved.twin = moved.twinOwned.get();
        if (Of(moved.object).c_str() != Of(source.object).c_str() || Of(moved.twin).c_str() != Of(source.twin).c_str())
            Fuzz::Fail("move-constructed a text view that shows another field than its source");
        session.Add(std::move(moved));
    }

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
        const char real = read(view);
        ExpectSame(read(OnTwin(twin)) == real, "a byte read through a text view");
    }

    /// Through at(), operator[], front() or back(), below the text's size.
    static void WriteByte(Session& session, UTF8StringRef& view, UTF8StringRef& twin) {
        const unsigned int size = view.size();
        if (size == 0)
            return;
        const std::uint8_t way = session.Byte();
        const unsigned int index = session.Byte() % size;
        const char value = static_cast<char>(session.Byte());
        for (UTF8StringRef* const text : {&view, &OnTwin(twin)}) {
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
            TextViewHandler::Hold(session, thing.id, 0, UTF8StringRef(own.field), UTF8StringRef(OnTwin(twin).field),
                                  SlotView::None);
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
            TextViewHandler::Hold(session, thing.id, 0, variant.AsString(), OnTwin(twin).AsString(), SlotView::None);
            break;
        case 1: // Into its own text field: the views stay.
            if (const Thing* const source = session.PickLike(Get())) {
                variant = *static_cast<const Variant*>(source->object);
                OnTwin(twin) = *static_cast<const Variant*>(source->twin);
            } else {
                variant = VariantFrom(session);
                OnTwin(twin) = variant;
            }
            thing.movedFrom = false;
            session.TextWritten(thing.id, 0);
            break;
        case 2: // The two exchange their texts, and the views would go with them.
            if (Thing* const source = session.PickLike(Get())) {
                if (thing.movedFrom)
                    source->movedFrom = true;
                variant = std::move(*static_cast<Variant*>(source->object));
                OnTwin(twin) = std::move(*static_cast<Variant*>(source->twin));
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
            thing.twinOwned = std::make_shared<Variant>(std::move(*static_cast<Variant*>(OnTwin(source->twin))));
            source->movedFrom = true;
            session.DropBelow(source->id);
        } else {
            thing.owned = std::make_shared<Variant>(VariantFrom(session));
            thing.twinOwned = std::make_shared<Variant>(*static_cast<const Variant*>(OnTwin(thing.owned).get()));
        }
        thing.object = thing.owned.get();
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
    }
};

/// A field of a rich text, which the fields hand out as a constant record that lives as long as they do.
class RichTextFieldHandler final : public Handler {
public:
    static const RichTextFieldHandler& Get() {
        static const RichTextFieldHandler handler;
        return handler;
    }

    void Read(const Thing& thing) const override { ReadStructures(Of(thing.object), Of(thing.twin)); }

    /// Reads the field through its getters, or drops it.
    void Act(Session& session, Thing& thing) const override {
        if ((session.Byte() & 1U) == 0)
            return session.Drop(thing.id);
        const Mkp::RTFField& field = Of(thing.object);
        const Mkp::RTFField& twin = Of(thing.twin);
        ExpectSame(field.GetFieldIndex() == twin.GetFieldIndex(), "the index of a field of a rich text");
        ExpectSameText(field.GetText().c_str(), twin.GetText().c_str());
        ExpectSameText(field.GetFamilyName().c_str(), twin.GetFamilyName().c_str());
        ExpectSame(field.GetSymbol() == twin.GetSymbol() && field.GetAttributes() == twin.GetAttributes() &&
                       std::memcmp(field.GetRGB(), twin.GetRGB(), 3 * sizeof(int)) == 0,
                   "the style of a field of a rich text");
        ReadValue(field.GetHeight());
    }

private:
    static const Mkp::RTFField& Of(const void* field) { return *static_cast<const Mkp::RTFField*>(field); }
};

/// The fields of a rich text, as the played SDK's reader splits it. The twin is a second reading of the same text,
/// for which the played SDK gives the same fields; the fields and their texts are lent to both.
class RichTextHandler final : public Handler {
public:
    /// The fields, and the reader that the SDK made for them, if it made one.
    struct RichText {
        explicit RichText(const UTF8String& text) : fields(text), reader(Fuzz::model.TakeLastReader()) {}
        RichText(const RichText& other) = delete;
        RichText& operator=(const RichText& other) = delete;
        /// Fields that go while nothing is loaded cannot delete their reader.
        ~RichText() {
            if (!Ykr::IsLoaded())
                Fuzz::model.ReaderLeft(reader);
        }

        const Mkp::RTFFields fields;
        const YkrHandle reader;
    };

    void Read(const Thing& thing) const override {
        const Mkp::RTFFields& fields = Of(thing.object);
        const Mkp::RTFFields& twin = Of(thing.twin);
        const unsigned int count = fields.GetNumberOfFields();
        ExpectSame(count == twin.GetNumberOfFields(), "the number of fields of a rich text");
        for (unsigned int index = 0; index < count; ++index)
            ReadStructures(fields.Get(index), twin.Get(index));
    }

    /// Holds a field, which one past the last is refused by both, or drops the fields.
    void Act(Session& session, Thing& thing) const override {
        if ((session.Byte() & 1U) == 0)
            return session.Drop(thing.id);
        const Mkp::RTFFields& fields = Of(thing.object);
        const Mkp::RTFFields& twin = Of(thing.twin);
        const unsigned int count = fields.GetNumberOfFields();
        const unsigned int index = session.Byte() % (count + 1);
        if (index == count) {
            ExpectPastTheLast(fields, index);
            ExpectPastTheLast(twin, index);
            return;
        }
        Thing field;
        field.handler = &RichTextFieldHandler::Get();
        field.object = const_cast<Mkp::RTFField*>(&fields.Get(index));
        field.twin = const_cast<Mkp::RTFField*>(&twin.Get(index));
        field.parent = thing.id;
        field.origin = Origin::Field;
        field.index = index;
        session.Add(std::move(field));
    }

    static void Build(Session& session) {
        static const RichTextHandler handler;
        const UTF8String text = TextFrom(session);
        Thing thing;
        thing.handler = &handler;
        thing.owned = std::make_shared<RichText>(text);
        thing.object = thing.owned.get();
        OnTwin(thing);
        thing.twinOwned = std::make_shared<RichText>(text);
        thing.twin = thing.twinOwned.get();
        session.Add(std::move(thing));
    }

private:
    static const Mkp::RTFFields& Of(const void* richText) { return static_cast<const RichText*>(richText)->fields; }

    static void ExpectPastTheLast(const Mkp::RTFFields& fields, unsigned int index) {
        try {
            fields.Get(index);
        } catch (const std::out_of_range& /*refused*/) {
            return;
        }
        Fuzz::Fail("handed out a field of a rich text past its last");
    }
};

} // namespace Ykr::Fuzz::LentEdit
