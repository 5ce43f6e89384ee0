// Element wrappers of handle arrays of the create-only PDF classes, which never read their structure from the SDK.

#include "support/Sdk.h"

namespace Ykr::Test {
namespace {

using HandleElementsTest = SdkTest;

// An assignment of as many elements keeps the element wrappers. One whose slot receives another handle must show
// that entity as a new wrapper on the slot would, which for these classes is the default structure, not what was set
// through it for the former handle.
TEST_F(HandleElementsTest, AnElementWhoseHandleChangedDoesNotKeepTheFormerEntitysStructure) {
    PDF::ViewArray views;
    views.resize(1);
    PDF::View& view = views[0];
    view.SetZoom(2);
    views = ArrayOf<PDF::ViewArray>(PDF::View(FakeHandle(7)));
    ASSERT_EQ(&views[0], &view);
    EXPECT_EQ(view.GetId(), FakeHandle(7));
    EXPECT_EQ(view.GetZoom(), PDF::View(FakeHandle(7)).GetZoom());

    PDF::TargetEntityArray targets;
    targets.resize(1);
    PDF::TargetEntity& target = targets[0];
    target.SetTarget(Entity(FakeHandle(3)));
    targets = ArrayOf<PDF::TargetEntityArray>(PDF::TargetEntity(FakeHandle(8)));
    ASSERT_EQ(&targets[0], &target);
    EXPECT_EQ(target.GetId(), FakeHandle(8));
    EXPECT_EQ(target.GetTarget().GetId(), nullptr);
}

} // namespace
} // namespace Ykr::Test
