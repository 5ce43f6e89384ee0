/*
 * Builds drawings from the leaves up, commits them and reads them back starting from handles
 * alone. The fixture's helpers nest: a part holds a model with one sheet, the sheet holds a view,
 * and the view holds a block with a curve and vertices. A parent stores the handles of its
 * children, so a child is committed before its parent refers to it. Further tests cover operator
 * blocks, copied point arrays and the calls made when attributes are pushed.
 */
#include "support/Sdk.h"

namespace Ykr::Test {
namespace {

using testing::ElementsAre;

class DrawingTest : public SdkTest {
protected:
    static Vector2d Point(double x, double y) {
        Vector2d point;
        point.SetX(x);
        point.SetY(y);
        return point;
    }

    // Wraps the bare handle as a plain Entity and compares the type reported for it with the type
    // that belongs to the structure Data. The tests ask this before they wrap a generic handle in
    // a specific class.
    template <class Data> static bool Holds(const AbstractEntity& entity) {
        return Entity(entity.GetId()).GetEntityType() == StandIn::TypeOf<Data>();
    }

    static Drawing::Block CommitBlock() {
        Drawing::Curve curve;
        // A typed curve becomes a generic Crv::Base by way of its handle, which exists only once
        // the line is committed.
        curve.SetCurve(Crv::Base(Committed(Crv::Line()).GetId()));
        curve.GetTrimInterval().SetMax(2.5);
        Drawing::Vertices vertices;
        vertices.SetPoints(ArrayOf<Vector2dArray>(Point(1, 2), Point(3, 4)));

        Drawing::BlockBasic block;
        block.SetDrwEntities(ArrayOf<Drawing::EntityArray>(Drawing::Entity(Committed(curve).GetId()),
                                                           Drawing::Entity(Committed(vertices).GetId())));
        return Drawing::Block(Committed(block).GetId());
    }

    static Drawing::View CommitView() {
        Drawing::ClipFrame frame;
        frame.GetRectangularBox().SetMax(Point(80, 60));

        Drawing::View view;
        view.SetClipFrame(Committed(frame));
        // The names are written through the reference that the getter returns, so no setter is
        // involved.
        view.GetSrcFilesNames() = ArrayOf<UTF8StringArray>(UTF8String("bracket.part"), UTF8String("bolt.part"));
        view.SetDrwBlocks(ArrayOf<Drawing::BlockArray>(CommitBlock()));
        return Committed(view);
    }

    static YkrHandle CommitPart() {
        Drawing::SheetFormat format;
        format.SetName("A4");
        format.SetSize(Point(297, 210));
        Drawing::Sheet sheet;
        sheet.SetFormat(Committed(format));
        sheet.SetDrwViews(ArrayOf<Drawing::ViewArray>(CommitView()));

        Drawing::Model model;
        model.SetDrwSheets(ArrayOf<Drawing::SheetArray>(Committed(sheet)));
        // There is one sheet, so 7 refers to none; the test expects the number back unchanged.
        model.SetActiveSheet(7);
        Asm::PartDefinition part;
        part.SetDrawingModels(ArrayOf<Drawing::ModelArray>(Committed(model)));
        return Committed(part).GetId();
    }
};

TEST_F(DrawingTest, ADrawingBuiltBottomUpIsReadBackFromItsPart) {
    // Starts again from the handle alone, so what is read below went through the commits and not
    // through the objects that built it. The references taken from here on reach into this
    // wrapper, which therefore has to outlive them.
    const Asm::PartDefinition part(CommitPart());

    const Drawing::Model& model = part.GetDrawingModels().at(0);
    EXPECT_EQ(model.GetActiveSheet(), 7U) << "the index is not checked";
    const Drawing::Sheet& sheet = model.GetDrwSheets().at(0);
    EXPECT_EQ(sheet.GetFormat().GetName(), UTF8String("A4"));
    EXPECT_EQ(sheet.GetFormat().GetSize().GetY(), 210);
    EXPECT_FALSE(sheet.GetBackgroundBlocks());

    const Drawing::View& view = sheet.GetDrwViews().at(0);
    EXPECT_EQ(view.GetClipFrame().GetRectangularBox().GetMax().GetX(), 80);
    ASSERT_EQ(view.GetSrcFilesNames().size(), 2U);
    EXPECT_EQ(view.GetSrcFilesNames()[1], UTF8String("bolt.part"));

    const Drawing::Block& anyBlock = view.GetDrwBlocks().at(0);
    ASSERT_TRUE(Holds<YkrDrawingBlockBasicData>(anyBlock));
    // Wrapping a handle in a class of the wrong type gives an empty wrapper, which tests as false.
    EXPECT_FALSE(Drawing::BlockOperator(anyBlock.GetId()));
    const Drawing::BlockBasic block(anyBlock.GetId());
    const Drawing::EntityArray& entities = block.GetDrwEntities();
    ASSERT_EQ(entities.size(), 2U);

    ASSERT_TRUE(Holds<YkrDrawingCurveData>(entities[0]));
    const Drawing::Curve curve(entities[0].GetId());
    EXPECT_TRUE(Holds<YkrCrvLineData>(curve.GetCurve()));
    EXPECT_EQ(curve.GetTrimInterval().GetMax(), 2.5);

    ASSERT_TRUE(Holds<YkrDrawingVerticesData>(entities[1]));
    EXPECT_EQ(Drawing::Vertices(entities[1].GetId()).GetPoints().at(1).GetY(), 4);
}

TEST_F(DrawingTest, AnOperatorBlockKeepsItsListsAndItsViewApart) {
    const Drawing::View view = CommitView();
    const Drawing::Block nested = CommitBlock();
    const Mkp::Markup markup(SeedEntity());
    Drawing::BlockOperator built;
    EXPECT_EQ(built.GetViewResult().GetStatus(), YkrStatusInvalidHandle);
    built.SetViewResult(view);
    built.SetMarkups(ArrayOf<Mkp::MarkupArray>(markup));
    // The same block is listed twice on purpose: duplicates have to survive, in order.
    built.SetDrwBlocks(ArrayOf<Drawing::BlockArray>(nested, nested));
    // The argument may refer to the very list being replaced, so the setter must not drop the old
    // contents before it has taken the new ones. Both handles are still expected below.
    built.SetDrwBlocks(built.GetDrwBlocks());

    const Drawing::BlockOperator read(Committed(built).GetId());
    EXPECT_EQ(read.GetViewResult().GetSrcFilesNames().size(), 2U);
    // The entity list was never set and has to stay empty although its neighbours were filled.
    EXPECT_EQ(read.GetDrwEntities().size(), 0U);
    EXPECT_THAT(HandlesIn(read.GetMarkups()), ElementsAre(markup.GetId()));
    EXPECT_THAT(HandlesIn(read.GetDrwBlocks()), ElementsAre(nested.GetId(), nested.GetId()));
}

TEST_F(DrawingTest, CopiedPointsKeepTheirSizeField) {
    Drawing::Vertices source;
    source.SetPoints(ArrayOf<Vector2dArray>(Point(1, 2), Point(3, 4)));
    const Drawing::Vertices copy = source;
    // Changes the source after the copy was made. Its second point goes from (3, 4) to (9, 4),
    // while the copy must still hold X = 3, which shows that the points themselves were copied and
    // not just the pointer to them.
    source.GetPoints()[1].SetX(9);

    const auto& data = Peek<YkrDrawingVerticesData>(copy);
    ASSERT_EQ(data.PointCount, 2U);
    // Each element carries its own size: 8 bytes up to the first coordinate plus two doubles make
    // 24. Copying the coordinates alone would lose it.
    EXPECT_EQ(data.Points[1].StructSize, 24);
    EXPECT_EQ(data.Points[1].X, 3);
}

TEST_F(DrawingTest, PushingABlockFetchesTheAttributesOnlyOnSuccess) {
    const Drawing::Block block(FakeHandle(1));
    const Misc::CascadedAttributes father;
    Misc::CascadedAttributes attributes;
    // The stub below captures this by reference, so assigning to it later changes what the next
    // push returns.
    YkrStatus answer = kSdkFailure;
    // Counting starts after the objects are built, so their construction can't disturb the
    // numbers.
    const auto fetch = Spy<YkrMiscCascadedAttributesGet>();
    const auto push = Stub<YkrDrawingBlockPushMiscCascadedAttributes>([&](auto... arguments) {
        EXPECT_EQ(std::tuple(arguments...), std::tuple(attributes.GetId(), block.GetId(), 5U, father.GetId()));
        return answer;
    });

    EXPECT_EQ(attributes.DrawingBlockPush(block, 5, father), kSdkFailure);
    // A failed push must leave the attributes unread. The successful one is followed by exactly
    // one fetch, which takes the count from 0 to 1.
    EXPECT_EQ(fetch.Calls(), 0);
    answer = YkrStatusSuccess;
    EXPECT_EQ(attributes.DrawingBlockPush(block, 5, father), YkrStatusSuccess);
    EXPECT_EQ(fetch.Calls(), 1);
}

} // namespace
} // namespace Ykr::Test
