/*
 * Drives the representation item wrappers through SDK entry points that the tests seed or stub.
 * Seed puts a raw record behind a handle, and Stub swaps an entry point for a lambda that checks
 * its arguments and plants an answer, at times by seeding a new record on the same handle. The
 * assertions then read the wrapper again, which shows whether it fetched, kept its old record or
 * took a new handle. Returned and stored status are checked apart, because the two can differ.
 */
#include "support/Sdk.h"

namespace Ykr::Test {

class ItemsTest : public SdkTest {
protected:
    static Ri::RepresentationItem NewItem() { return Ri::RepresentationItem(Seed(YkrRiPolyBrepModelData{})); }

    // Get is made to fail while Edit still works, so a success from item.Edit() shows that the
    // status of the refetch is not passed on. The argument is the number of refetches expected: 1
    // where Edit reads the record again, 0 where it does not.
    template <class Item, auto& Get, auto& Edit> static void ExpectEdit(int fetchesOnSuccess) {
        SCOPED_TRACE(typeid(Item).name());
        Item item = Committed(Item());
        // Stubbed after the commit, so the count covers just what Edit does.
        const auto get = StubStatus<Get>(kSdkFailure);
        EXPECT_EQ(item.Edit(), YkrStatusSuccess);
        EXPECT_EQ(get.Calls(), fetchesOnSuccess);

        // With Edit failing, the fetch count must stay where it was. The unattached item returns
        // kSdkFailure rather than YkrStatusInvalidHandle, so the call goes through even without a
        // handle, and its stored status stays at success.
        const auto edit = StubStatus<Edit>(kSdkFailure);
        Item unattached;
        EXPECT_EQ(item.Edit(), kSdkFailure);
        EXPECT_EQ(unattached.Edit(), kSdkFailure);
        EXPECT_EQ(unattached.GetStatus(), YkrStatusSuccess);
        EXPECT_EQ(get.Calls(), fetchesOnSuccess);
    }
};

TEST_F(ItemsTest, EditReturnsItsOwnStatusAndRefetchesAllButTheModels) {
    ExpectEdit<Ri::CoordinateSystem, YkrRiCoordinateSystemGet, YkrRiCoordinateSystemEdit>(1);
    ExpectEdit<Ri::Curve, YkrRiCurveGet, YkrRiCurveEdit>(1);
    ExpectEdit<Ri::Direction, YkrRiDirectionGet, YkrRiDirectionEdit>(1);
    ExpectEdit<Ri::Plane, YkrRiPlaneGet, YkrRiPlaneEdit>(1);
    ExpectEdit<Ri::PointSet, YkrRiPointSetGet, YkrRiPointSetEdit>(1);
    ExpectEdit<Ri::Set, YkrRiSetGet, YkrRiSetEdit>(1);
    ExpectEdit<Ri::BrepModel, YkrRiBrepModelGet, YkrRiBrepModelEdit>(0);
    ExpectEdit<Ri::PolyBrepModel, YkrRiPolyBrepModelGet, YkrRiPolyBrepModelEdit>(0);
}

TEST_F(ItemsTest, ASetLeadsDownToTheGeometryOfItsMembers) {
    const YkrHandle brep = Seed(YkrTopoBrepDataData{});
    // The wrappers die with this lambda and just the set's handle leaves it, so the reads below
    // have to come from committed records.
    const YkrHandle setHandle = [&] {
        Tess::Base points(Committed(Tess::Tess3D()).GetId());
        points.GetCoords() = ArrayOf<DoubleArray>(1.0, 2.0, 3.0);
        Ri::BrepModel model;
        model.SetBrepData(Topo::BrepData(brep));
        // This item shares the brep model's handle, so one entity carries both the brep data and
        // the tessellation. That is why item.GetId() can open a BrepModel further down.
        Ri::RepresentationItem item(Committed(model).GetId());
        item.SetTessBase(Committed(points));
        Ri::Set set = Committed(Ri::Set());
        set.SetRepItems(ArrayOf<Ri::RepresentationItemArray>(Committed(item)));
        EXPECT_EQ(set.Edit(), YkrStatusSuccess);
        return set.GetId();
    }();

    const Ri::Set set(setHandle);
    const Ri::RepresentationItem& item = set.GetRepItems().at(0);
    EXPECT_EQ(Entity(item.GetId()).GetEntityType(), YkrEntityTypeRiBrepModel);
    EXPECT_EQ(Ri::BrepModel(item.GetId()).GetBrepData().GetId(), brep);
    EXPECT_THAT(ValuesIn(item.GetTessBase().GetCoords()), testing::ElementsAre(1, 2, 3));
}

TEST_F(ItemsTest, EditCoordinateSystemTakesTheItemsOwnAndShowsTheNewOne) {
    YkrRiCoordinateSystemData placement;
    placement.Transformation = FakeHandle(7);
    Ri::RepresentationItem item = NewItem();
    item.SetCoordinateSystem(Ri::CoordinateSystem(Seed(placement)));

    // Lives outside the stub because the new coordinate system's handle is made during the call
    // and compared after it.
    YkrRiRepresentationItemData edited;
    const auto edit =
        Stub<YkrRiRepresentationItemEditCoordinateSystem>([&](YkrHandle handle, const YkrRiCoordinateSystemData* data) {
            edited.CoordinateSystem = Seed(*data);
            Seed(edited, handle);
            return YkrStatusSuccess;
        });
    // The argument is the item's own coordinate system, which the call replaces. No Fetch follows,
    // so EditCoordinateSystem itself has to bring in the new record.
    EXPECT_EQ(item.EditCoordinateSystem(item.GetCoordinateSystem()), YkrStatusSuccess);
    EXPECT_EQ(item.GetCoordinateSystem().GetId(), edited.CoordinateSystem);
    EXPECT_EQ(item.GetCoordinateSystem().GetTransformation().GetId(), FakeHandle(7));
}

TEST_F(ItemsTest, ReleaseTessellationKeepsTheOldHandleUntilFetch) {
    const Tess::Base tessellation(Seed(YkrTess3DData{}));
    Ri::RepresentationItem item = NewItem();
    item.SetTessBase(tessellation);
    item.Commit();
    const auto release = Stub<YkrRiReleaseTessellation>([](YkrHandle handle) {
        // Empties the record behind the handle, while the wrapper goes on showing the tessellation
        // it committed until Fetch reads the handle again.
        Seed(YkrRiRepresentationItemData{}, handle);
        return YkrStatusSuccess;
    });
    EXPECT_EQ(item.ReleaseTessellation(), YkrStatusSuccess);
    EXPECT_EQ(item.GetTessBase().GetId(), tessellation.GetId());
    item.Fetch();
    EXPECT_EQ(item.GetTessBase().GetId(), nullptr);
}

TEST_F(ItemsTest, DeepCopyReplacesItsOutputWhateverTheStatus) {
    Ri::RepresentationItem item = NewItem();
    const YkrHandle original = item.GetId();
    const YkrHandle duplicate = NewItem().GetId();
    const auto deepCopy = Stub<YkrRiRepresentationItemDeepCopy>([&](YkrHandle handle, YkrHandle* copy) {
        // Answers for the original handle alone, so the second call, made with the duplicate,
        // fails without writing *copy.
        if (handle != original)
            return kSdkFailure;
        *copy = duplicate;
        return YkrStatusSuccess;
    });
    // The item is source and output at once, so its handle must be read before the output is
    // replaced.
    EXPECT_EQ(item.DeepCopy(item), YkrStatusSuccess);
    EXPECT_EQ(item.GetId(), duplicate);
    EXPECT_EQ(item.DeepCopy(item), kSdkFailure);
    EXPECT_EQ(item.GetStatus(), YkrStatusInvalidHandle);
}

TEST_F(ItemsTest, ComputeBoundingBoxFillsTheBox) {
    const Ri::RepresentationItem item = NewItem();
    const auto compute =
        Stub<YkrMiscComputeBoundingBox>([&](YkrHandle handle, const void* second, YkrBoundingBoxData* data) {
            EXPECT_EQ(handle, item.GetId());
            EXPECT_EQ(second, nullptr);
            data->Max.Z = 4;
            return YkrStatusSuccess;
        });
    BoundingBox box;
    EXPECT_EQ(item.ComputeBoundingBox(box), YkrStatusSuccess);
    EXPECT_EQ(box.GetMax().GetZ(), 4);
}

TEST_F(ItemsTest, ExportsReachTheirOwnEntryPointsAndCanShareABuffer) {
    Ri::RepresentationItem item = NewItem();
    const auto exporting = [&](const char* text) {
        // The text is captured by value because the parameter is gone once the outer lambda
        // returns; the item outlives both stubs.
        return [&item, text](YkrHandle handle, YkrChainedBuffer_t** head, double value) {
            EXPECT_EQ(handle, item.GetId());
            EXPECT_EQ(value, 0.5);
            *head = SdkArray({YkrChainedBuffer_t{nullptr, 1, SdkText(text)}});
            return YkrStatusSuccess;
        };
    };
    const auto acis = Stub<YkrRepresentationItemExportToAcisBuffer>(exporting("a"));
    const auto parasolid = Stub<YkrRepresentationItemExportToParasolidBuffer>(exporting("p"));
    ChainedBuffer buffer;
    item.ExportToAcisBuffer(buffer, 0.5);
    EXPECT_STREQ(buffer.GetBuffer().c_str(), "a");
    // The buffer still holds "a" here, so reading "p" proves that a second export replaces the
    // content instead of adding to it.
    item.ExportToParasolidBuffer(buffer, 0.5);
    EXPECT_STREQ(buffer.GetBuffer().c_str(), "p");

    const auto file = Stub<YkrRepresentationItemExportToParasolidFile>(
        [](YkrHandle /*item*/, const char* path, double /*value*/) { return path ? YkrStatusSuccess : kSdkFailure; });
    EXPECT_EQ(item.ExportToParasolidFile("part", 1), YkrStatusSuccess);
    // A UTF8String made from nullptr has to arrive as a null path, not as an empty string, for the
    // stub to answer kSdkFailure.
    EXPECT_EQ(item.ExportToParasolidFile(UTF8String(nullptr), 1), kSdkFailure);
}

TEST_F(ItemsTest, AttributesPushedForAFaceShowItsCoordinateSystemAndServeToDraw) {
    Ri::RepresentationItem item = NewItem();
    const Tess::Base tessellation(Seed(YkrTess3DData{}));
    const Tess::Face face;
    const Misc::CascadedAttributes father;
    Misc::CascadedAttributes attributes;
    EXPECT_FALSE(attributes.GetCoordinateSystem());

    YkrMiscCascadedAttributesData pushed;
    pushed.CoordinateSystem = Seed(YkrRiCoordinateSystemData{});
    const auto push = Stub<YkrMiscCascadedAttributesPushTessFace>([&](YkrHandle target, auto... arguments) {
        // Item, tessellation and father go over as handles, but the face as the address of its own
        // record.
        EXPECT_EQ(std::tuple(arguments...), std::tuple(item.GetId(), tessellation.GetId(),
                                                       &Peek<const YkrTessFaceData>(face), 3u, father.GetId()));
        Seed(pushed, target);
        return YkrStatusSuccess;
    });
    EXPECT_EQ(attributes.PushTessFace(item, tessellation, face, 3, father), YkrStatusSuccess);
    EXPECT_EQ(attributes.GetCoordinateSystem().GetId(), pushed.CoordinateSystem);

    const auto draw = Stub<YkrDrawRepresentationItem>([&](auto... arguments) {
        EXPECT_EQ(std::tuple(arguments...), std::tuple(item.GetId(), attributes.GetId()));
        return kSdkFailure;
    });
    EXPECT_EQ(item.Draw(attributes), kSdkFailure);
}

} // namespace Ykr::Test
