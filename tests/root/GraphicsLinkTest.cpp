#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(GraphicsLink, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Graphics, YkrGraphicsData>(Kind::Creatable),
                             EntityClass<Root::BaseWithGraphics, YkrRootBaseWithGraphicsData>(Kind::Settable),
                         }),
                         ClassName);

namespace {

class GraphicsLink : public SdkTest {};

TEST_F(GraphicsLink, ChangesOnlyThroughTheSetter) {
    Root::BaseWithGraphics link(SeedEntity());
    EXPECT_EQ(link.GetGraphics().GetStatus(), YkrStatusInvalidHandle);

    link.GetGraphics().SetStyleIndex(5);
    ASSERT_EQ(link.GetGraphics().Commit(), 0);
    ASSERT_EQ(link.Commit(), 0);
    EXPECT_EQ(Root::BaseWithGraphics(link.GetId()).GetGraphics().GetId(), nullptr);

    link.SetGraphics(link.GetGraphics());
    ASSERT_EQ(link.Commit(), 0);
    EXPECT_EQ(Root::BaseWithGraphics(link.GetId()).GetGraphics().GetStyleIndex(), 5U);
}

} // namespace
} // namespace Ykr::Test
