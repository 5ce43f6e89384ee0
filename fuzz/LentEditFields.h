/*
 * Tells the lent-edit target how to reach the editable parts of each wrapper class. A
 * specialisation of Fields passes a visitor one descriptor after another: accessor lambdas wrapped
 * for an array, record, handle or text, or a function of its own where plain accessors do not fit.
 * Such a function draws its choices from the session's input and either edits an object together
 * with its twin or adds a new held Thing to the session. Edits that may throw go through OnBoth,
 * which compares the two outcomes. An edit that moves or removes lent storage must then tell the
 * session, by DropField or Replaced, so that held views do not outlive it.
 */
#pragma once

// The fields of each class that the lent-edit target edits.

#include <Ykr/Ykr.h>

#include "LentEditHandlers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Ykr::Fuzz::LentEdit {

/// @name The fields of each class
/// @{
template <> struct Fields<Crv::Nurbs> {
    // The visitor sees the descriptors in the order written here, one call for each.
    template <class Visit> static void Each(Visit&& visit) {
        // The first accessor gives the array in place, the second assigns a whole array through
        // the class's setter. The `-> auto&` is needed: a plain deduced return type would drop the
        // reference and hand out a copy, so that an edit would miss the object.
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetCtrlPts(); }, [](auto& c, const auto& a) { c.SetCtrlPts(a); }));
        // Weights and knots have a getter alone, so they can be edited in place but not assigned
        // through the curve.
        visit(ArrayOf([](auto& c) -> auto& { return c.GetWeights(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetKnots(); }));
    }
};

template <> struct Fields<Crv::PolyLine> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf(
            [](auto& c) -> auto& { return c.GetPts(); }, [](auto& c, const auto& a) { c.SetPts(a); }));
        // The transformation is one record and not an array, but it is offered the same two ways:
        // in place, or whole through its setter.
        visit(RecordOf(
            [](auto& c) -> auto& { return c.GetTrsf(); }, [](auto& c, const auto& r) { c.SetTrsf(r); }));
    }
};

// The knots are ordinary arrays, while the control points and weights are addressed by a pair of
// indexes and so need an action of their own.
template <> struct Fields<Surf::Nurbs> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetUKnots(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetVKnots(); }));
        visit(Custom(&ActOnGrid));
    }

    /// Reshapes the grid, holds a view of a control point, or writes a point or a weight through the surface.
    static void ActOnGrid(Session& session, Thing& owner, Surf::Nurbs& surface, Surf::Nurbs& twin,
                          std::uint32_t field) {
        // Both numbers are 0 to 4 and are read before the operation is chosen, so every operation
        // consumes them. They are a new size in case 0 and the indexes of a point in the others;
        // on a 2 by 3 grid, u = 4 therefore tries the refusal.
        const unsigned int u = session.Byte() % 5;
        const unsigned int v = session.Byte() % 5;
        // A point outside the grid, and a weight of a surface that is not rational, are refused by both or neither.
        const auto onBoth = [&](auto operation) {
            // The flag says which of the pair the call is for, so one operation is written once
            // and run on the surface and on its twin.
            OnBoth<std::out_of_range>([&](bool onTwin) {
                try {
                    operation(onTwin ? twin : surface);
                } catch (const Error& /*not rational*/) {
                    // OnBoth is told of one exception type only, so the SDK wrapper's Error is
                    // turned into that one. Without this it would escape instead of counting as a
                    // refusal.
                    throw std::out_of_range("not rational");
                }
            });
        };
        switch (session.Byte() % 4) {
        case 0:
            // A request for the present size is skipped, so held points are dropped only for a
            // real reshape. Going from 2 by 3 to 3 by 2 is one, although the number of points
            // stays 6.
            if (u != surface.GetControlPointsUSize() || v != surface.GetControlPointsVSize()) {
                onBoth([&](Surf::Nurbs& of) { of.SetControlPointsSize(u, v); });
                // Drops the points that case 1 added, which are found by the same owner, origin
                // and field number. They were taken from the grid before its reshape.
                session.DropField(owner.id, Origin::ByValue, field);
            }
            break;
        case 1: {
            std::shared_ptr<Vector3d> points[2];
            // The comparison of addresses serves as the index: false, or 0, for the surface and
            // true, or 1, for the twin. A refused call assigns nothing and leaves its pointer
            // null.
            onBoth(
                [&](Surf::Nurbs& of) { points[&of == &twin] = std::make_shared<Vector3d>(of.GetControlPoint(u, v)); });
            // Testing one pointer is enough, because OnBoth has the two sides succeed or be
            // refused together.
            if (!points[0])
                break;
            // The raw pointers are taken before the shared ones are moved into the Thing. Moving a
            // shared_ptr does not move the Vector3d it owns, so they stay valid, and the Thing
            // keeps both vectors alive.
            Thing point =
                ChildOf(owner, HandlerOf<Vector3d>(), points[0].get(), points[1].get(), Origin::ByValue, field);
            point.owned = std::move(points[0]);
            point.twinOwned = std::move(points[1]);
            session.Add(std::move(point));
            break;
        }
        case 2: {
            // Only x comes from the input. Its eight bytes can form any double, infinities and NaN
            // included.
            const Vector3d point(session.in.Next<double>(), 0, 0);
            onBoth([&](Surf::Nurbs& of) { of.SetControlPoint(u, v, point); });
            break;
        }
        default: {
            // The weight is read before the call that may refuse it, so the input advances by the
            // same amount either way.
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
        // The value is read once and given to both. A second read would take the next bytes of the
        // input, and the two vectors would differ for no fault of the wrapper.
        const auto x = session.in.Next<double>();
        vector.SetX(x);
        OnTwin(twin).SetX(x);
    }
};

template <> struct Fields<Tess::Markup> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetCodes(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetTexts(); }));
        // A text is described by its setter alone, so an edit replaces the whole label and never
        // works inside it.
        visit(TextOf([](auto& c, const auto& t) { c.SetLabel(t); }));
    }
};

template <> struct Fields<Tess::Tess3D> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetNormals(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetWireIndexes(); }));
        visit(ArrayOf([](auto& c) -> auto& { return c.GetTriangulatedIndexes(); }));
        // Of the arrays of this mesh, only the face data can also be assigned whole.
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

// The coordinates are listed here only; the fields of Tess3D and Tess3DWire do not include them.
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
        // The faces and their orientations carry the same number, 1, which marks them as two
        // arrays with one count. A change of length in one concerns the other too.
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
        visit(Custom(&HoldFeatureTrees));
    }

    /// The feature trees, a list that goes back to its releaser, held as the layers of an occurrence are.
    static void HoldFeatureTrees(Session& session, Thing& /*owner*/, Asm::PartDefinition& part,
                                 Asm::PartDefinition& /*twin*/, std::uint32_t /*field*/);
};

template <> struct Fields<FRM::FeatureTree> {
    template <class Visit> static void Each(Visit&& visit) { visit(Custom(&HoldSpecificNodes)); }

    /// The nodes of a type that a byte gives, a list that goes back to its releaser.
    static void HoldSpecificNodes(Session& session, Thing& /*owner*/, FRM::FeatureTree& tree,
                                  FRM::FeatureTree& /*twin*/, std::uint32_t /*field*/);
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
        // These two arrays also share a count, under number 1. The lights and clipping planes
        // above are outside that group.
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
            // The pick is null when no variant is held, and the step then does nothing. Asking for
            // the variant handler's things is what makes the casts of the untyped pointers below
            // valid.
            if (const Thing* const source = session.PickLike(VariantHandler::Get())) {
                single.SetAttributeData(*static_cast<const Variant*>(source->object));
                // The twin takes its value from the source's twin, not from the source itself, so
                // neither side of the pair ever depends on the other.
                OnTwin(twin).SetAttributeData(*static_cast<const Variant*>(source->twin));
            }
            break;
        case 1: {
            // One variant serves both calls; building a second would consume further input and
            // give the twin another value.
            const Variant value = VariantFrom(session);
            single.SetAttributeData(value);
            OnTwin(twin).SetAttributeData(value);
            break;
        }
        default: {
            // The string is named so that its characters outlive this statement. The twin's
            // temporaries need no name, since they last until the comparison below has returned.
            const UTF8String text = single.GetAttributeData().AsString();
            ExpectSameText(text.c_str(), OnTwin(twin).GetAttributeData().AsString().c_str());
            break;
        }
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
        // Read once for both units, so that they get the same bits even where these form a NaN.
        const auto factor = session.in.Next<double>();
        unit.SetFactor(factor);
        OnTwin(twin).SetFactor(factor);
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
        // The Thing starts with null pointers, because the arrays to point at do not exist yet.
        // The getter returns by value, so each result is first moved to shared storage that the
        // Thing owns, and only then are `object` and `twin` set to it.
        Thing faces = ChildOf(owner, HandlerOf<HLR::SectionFaceArray>(), nullptr, nullptr, Origin::ByValue, field);
        faces.owned = std::make_shared<HLR::SectionFaceArray>(item.GetSectionFaces());
        faces.object = faces.owned.get();
        faces.twinOwned = std::make_shared<HLR::SectionFaceArray>(OnTwin(twin).GetSectionFaces());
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
        // A section face has a row for each loop, so its getter needs a loop number besides the
        // object. The accessors of ArrayOf take the object alone, hence the custom action.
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
        // The counts are compared first, since the loop chosen from one of them is used on both
        // faces.
        ExpectSame(loops == twin.GetNbLoop(), "the number of loops of a section face");
        // This also guards the remainder below, which is undefined for a divisor of zero.
        if (loops == 0)
            return;
        // Always a loop below the count: with 3 loops, a byte of 7 picks loop 1.
        const unsigned int loop = session.Byte() % loops;
        using Row = std::remove_reference_t<decltype(getRow(face, loop))>;
        // The row type is deduced from the getter, so the same code holds rows of indexes and rows
        // of orientations. The flag, false or true, again selects slot 0 or 1.
        Row* rows[2] = {};
        if (!OnBoth<std::out_of_range>([&](bool onTwin) { rows[onTwin] = &getRow(onTwin ? twin : face, loop); }))
            return; // The loop has no row.
        // The pointers lead to rows inside the face and its twin, so the Thing owns nothing here
        // and its origin is a field, unlike the section faces that an item returns by value.
        Thing held = ChildOf(owner, HandlerOf<Row>(), rows[0], rows[1], Origin::Field, field);
        held.index = loop;
        // The index and orientation rows of one loop get the same group, and those of different
        // loops get different ones: loop 0 gives 1 and loop 2 gives 3, so no row has group 0.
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
                OnTwin(twin).SetLayer(index);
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
                OnTwin(twin).SetIdentifier(identifier);
            }));
    }
};

template <> struct Fields<CollisionResult> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(Custom([](Session& session, Thing& /*owner*/, CollisionResult& result, CollisionResult& twin,
                        std::uint32_t /*field*/) {
            const auto index = session.in.Next<std::uint32_t>();
            result.SetRepresentationItemIndex1(index);
            OnTwin(twin).SetRepresentationItemIndex1(index);
        }));
    }
};

template <> struct Fields<PDF::Bom::ElementInfo> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(TextOf([](auto& c, const auto& t) { c.SetName(t); }));
        visit(Custom([](Session& session, Thing& /*owner*/, PDF::Bom::ElementInfo& row, PDF::Bom::ElementInfo& twin,
                        std::uint32_t /*field*/) {
            const auto level = session.in.Next<std::int32_t>();
            row.SetLevel(level);
            OnTwin(twin).SetLevel(level);
        }));
    }
};

template <> struct Fields<PDF::NodesReferences> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(ArrayOf([](auto& c) -> auto& { return c.GetUUIDsForNodes(); }));
    }
};

/// A table of texts, whose cells it hands out as text views. Setting the counts keeps the texts in their flat order,
/// so a view shows the cell of its flat position; setting both clears them unless the number of cells stays.
template <> struct Fields<PDF::DataTable> {
    template <class Visit> static void Each(Visit&& visit) { visit(Custom(&ActOnCells)); }

    /// Sets the number of rows, of columns or both, each up to 3, or holds a view of a cell, which one outside the
    /// grid is refused by both.
    static void ActOnCells(Session& session, Thing& owner, PDF::DataTable& table, PDF::DataTable& twin,
                           std::uint32_t /*field*/) {
        // Three bytes are consumed whatever the operation, even where it ignores the rows or the
        // columns. Separate statements fix the order of the reads.
        const std::uint8_t operation = session.Byte();
        const unsigned int rows = session.Byte() % 4;
        const unsigned int columns = session.Byte() % 4;
        switch (operation % 4) {
        case 0:
            table.SetNbRows(rows);
            OnTwin(twin).SetNbRows(rows);
            break;
        case 1:
            // In a table of 2 rows and 3 columns, a view of cell (1, 0) has flat position 3. After
            // a change to 2 columns it shows cell (1, 1), which now has that position.
            table.SetNbCols(columns);
            OnTwin(twin).SetNbCols(columns);
            break;
        case 2:
            table.SetSize(rows, columns);
            OnTwin(twin).SetSize(rows, columns);
            break;
        default: {
            // The optionals stay empty until a cell is found, so no view has to be made for a
            // refused one.
            std::optional<UTF8StringRef> views[2];
            // Here the two numbers are a cell and not a size. Its slot is the flat position: cell
            // (1, 2) of a table with 3 columns gives 1 * 3 + 2 = 5, which
            // Slots<PDF::DataTable>::TextIn turns back into row 1 and column 2.
            if (OnBoth<std::out_of_range>(
                    [&](bool onTwin) { views[onTwin].emplace((onTwin ? twin : table).Text(rows, columns)); }))
                TextViewHandler::Hold(session, owner.id, rows * table.GetNbCols() + columns, std::move(*views[0]),
                                      std::move(*views[1]), SlotView::Held);
            // Holding a view changes no text, so this case leaves without the notice that the
            // three edits need.
            return;
        }
        }
        session.Replaced(owner.id, Change::Copy); // The texts may have moved; the views follow their cells.
    }
};

// Finds the text that a held view should show now, from its slot. An empty result means that there
// is no such cell, which leaves the pointer itself free to describe the text of a cell that
// exists.
template <> struct Slots<PDF::DataTable> {
    /// A table has the cells of its grid, while it has cells at all.
    static std::optional<const char*> TextIn(PDF::DataTable& table, std::uint32_t slot) {
        const unsigned int columns = table.GetNbCols();
        // Without columns there is no cell, and the division below would be by zero.
        if (columns == 0)
            return std::nullopt;
        try {
            // The remainder is always a valid column, so only the row can lie outside: slot 7 with
            // 2 rows and 3 columns asks for row 2, which is refused and gives an empty result.
            return table.Text(slot / columns, slot % columns).c_str();
        } catch (const std::out_of_range& /*no such cell*/) {
            return std::nullopt;
        }
    }
};

/// The views of an artwork, a list that goes back to its releaser, held as the layers of an occurrence are.
template <> struct Fields<PDF::Artwork3D> {
    template <class Visit> static void Each(Visit&& visit) {
        visit(Custom([](Session& session, Thing& /*owner*/, PDF::Artwork3D& artwork, PDF::Artwork3D& /*twin*/,
                        std::uint32_t /*field*/) {
            PDF::ViewArray views;
            const YkrStatus status = artwork.GetViews(views);
            // Without a loaded SDK the status itself is checked, and what is expected depends on
            // whether the artwork has an identifier.
            if (!Ykr::IsLoaded())
                ExpectNotLoaded(status, artwork.GetId() != nullptr, "a fetch of the views of an artwork");
            // Tested apart from the check above: in either state, a list is held only after a
            // fetch that succeeded.
            if (status == YkrStatusSuccess)
                ArrayHandler<PDF::ViewArray>::HoldList(session, std::move(views));
        }));
    }
};

// This and the two definitions below follow the last specialisation of Fields, so any that the
// array handler asks for is already declared. C++ forbids an explicit specialisation after its
// first implicit instantiation.
inline void Fields<Asm::ProductOccurrence>::HoldLayerList(Session& session, Thing& /*owner*/,
                                                          Asm::ProductOccurrence& occurrence,
                                                          Asm::ProductOccurrence& /*twin*/, std::uint32_t /*field*/) {
    ArrayHandler<Asm::LayerArray>::HoldList(session, occurrence.GetLayerList());
}

inline void Fields<Asm::PartDefinition>::HoldFeatureTrees(Session& session, Thing& /*owner*/, Asm::PartDefinition& part,
                                                          Asm::PartDefinition& /*twin*/, std::uint32_t /*field*/) {
    ArrayHandler<FRM::FeatureTreeArray>::HoldList(session, part.FeatureTreesGet());
}

inline void Fields<FRM::FeatureTree>::HoldSpecificNodes(Session& session, Thing& /*owner*/, FRM::FeatureTree& tree,
                                                        FRM::FeatureTree& /*twin*/, std::uint32_t /*field*/) {
    // The braces turn the byte into the enumeration without a cast. All 256 values can occur,
    // whether or not an enumerator has them.
    ArrayHandler<FRM::FeatureArray>::HoldList(session, tree.GetSpecificNodes(EYkrFRMEnumValue_CadType{session.Byte()}));
}
/// @}

} // namespace Ykr::Fuzz::LentEdit
