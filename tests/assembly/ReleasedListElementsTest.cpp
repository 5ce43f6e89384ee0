// Element wrappers of an array that goes back to the SDK through a releaser.

#include "support/Sdk.h"

namespace Ykr::Test {
namespace {

using ReleasedListElementsTest = SdkTest;

// The list goes back to the SDK before it changes, and the array goes on with a copy; an assignment of as many
// elements must still keep the element wrappers, each showing the element in its slot.
TEST_F(ReleasedListElementsTest, AnAssignmentOfAsManyElementsKeepsTheElementWrappers) {
    const auto list = Stub<YkrAsmProductOccurrenceGetLayerList>([](YkrHandle owner, auto* count, auto** layers) {
        if (!owner) {
            Free(*layers);
            *layers = nullptr;
            *count = 0;
            return 0;
        }
        *count = 1;
        *layers = SdkArray({YkrAsmLayer{nullptr, 7}});
        return 0;
    });
    const Asm::ProductOccurrence occurrence(FakeHandle(5));
    Asm::LayerArray layers = occurrence.GetLayerList();
    Asm::Layer& layer = layers[0];
    ASSERT_EQ(layer.GetLayer(), 7);

    Asm::Layer other;
    other.SetLayer(9);
    layers = ArrayOf<Asm::LayerArray>(other);
    EXPECT_EQ(&layers[0], &layer);
    EXPECT_EQ(layer.GetLayer(), 9);
}

} // namespace
} // namespace Ykr::Test
