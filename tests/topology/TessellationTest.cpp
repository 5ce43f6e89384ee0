/*
 * Checks that tessellation wrappers own their nested arrays and texts, and that committing without
 * a hash has its own path. Records are written through one wrapper and read through another, a
 * copy or the raw record, so shared storage would show.
 */
#include "support/Sdk.h"

namespace Ykr::Test {

using TessellationTest = SdkTest;
using testing::ElementsAre;

TEST_F(TessellationTest, CommitNoHashUsesItsOwnEntryPointAndStoresTheStatus) {
    const auto set = Spy<YkrTessBaseSet>();
    const auto setNoHash = StubStatus<YkrTessBaseSetNoHash>(kSdkFailure);

    // Without a handle the call stops before the SDK, hence the count of 0.
    Tess::Base unattached;
    EXPECT_EQ(unattached.CommitNoHash(), YkrStatusInvalidHandle);
    EXPECT_EQ(unattached.GetStatus(), YkrStatusInvalidHandle);
    EXPECT_EQ(setNoHash.Calls(), 0);

    Tess::Base base(Seed(YkrTess3DData{}));
    EXPECT_EQ(base.CommitNoHash(), kSdkFailure);
    EXPECT_EQ(base.GetStatus(), kSdkFailure);
    EXPECT_EQ(set.Calls(), 0);
}

TEST_F(TessellationTest, FaceRecordsOwnTheirArrays) {
    Tess::Face face;
    face.GetStyleIndexes() = ArrayOf<UnsignedLongArray>(7u);
    face.GetSizesWires() = ArrayOf<UnsignedLongArray>(5u);
    face.GetSizesTriangulated() = ArrayOf<UnsignedLongArray>(2u, 1u, 4u);
    face.GetRGBAVertices().resize(3);

    Tess::Tess3D tess;
    tess.SetFaceTessData(ArrayOf<Tess::FaceArray>(Tess::Face(), face));
    // Hands the wrapper its own array, which must survive being replaced by itself.
    tess.SetFaceTessData(tess.GetFaceTessData());
    const Tess::Tess3D fetched(Committed(tess).GetId());

    Tess::Tess3D copy;
    // Starts longer than the source, so the assignment has to shrink it from 5 faces to 2.
    copy.GetFaceTessData().resize(5);
    copy = fetched;
    ASSERT_EQ(copy.GetFaceTessData().size(), 2u);
    // Must not reach fetched, whose first size has to stay 2.
    copy.GetFaceTessData()[1].GetSizesTriangulated()[0] = 9;

    const Tess::Face& kept = fetched.GetFaceTessData()[1];
    EXPECT_THAT(ValuesIn(kept.GetStyleIndexes()), ElementsAre(7));
    EXPECT_THAT(ValuesIn(kept.GetSizesWires()), ElementsAre(5));
    EXPECT_THAT(ValuesIn(kept.GetSizesTriangulated()), ElementsAre(2, 1, 4));
    EXPECT_EQ(kept.GetRGBAVertices().size(), 3u);
}

TEST_F(TessellationTest, WritesIntoAFetchedMarkupLeaveReferencesIntoItsOtherFields) {
    std::uint32_t codes[] = {1, 2};
    char* texts[] = {SdkText("R5"), SdkText("x")};
    YkrTessMarkupData data;
    data.CodeCount = 2;
    data.Codes = codes;
    data.TextCount = 2;
    data.Texts = texts;
    Tess::Markup markup(Seed(data));
    // Freed early, so the markup cannot lean on these strings later.
    for (char* text : texts)
        Free(text);
    // Both are taken before the writes below, which must not move the codes or the second text.
    unsigned int& code = markup.GetCodes()[0];
    const char* const second = markup.GetTexts()[1].c_str();

    markup.GetTexts()[0][0] = 'r';
    markup.SetLabel("diameter");
    code = 9;
    EXPECT_THAT(ValuesIn(markup.GetCodes()), ElementsAre(9, 2));
    EXPECT_EQ(Peek<YkrTessMarkupData>(markup).Texts[1], second);
    EXPECT_STREQ(second, "x");
    EXPECT_EQ(UTF8String(markup.GetTexts()[0]), "r5");
    EXPECT_EQ(markup.GetLabel(), "diameter");
}

TEST_F(TessellationTest, MarkupCopyKeepsItsTextsAndLabel) {
    Tess::Markup markup;
    markup.GetTexts() = ArrayOf<UTF8StringArray>(UTF8String("R5"));
    markup.SetLabel("radius");
    const Tess::Markup copy = markup;
    // Emptying the original must leave the copy's texts alone.
    markup.GetTexts().clear();
    markup.SetLabel("");

    EXPECT_STREQ(Peek<YkrTessMarkupData>(copy).Texts[0], "R5");
    EXPECT_STREQ(copy.GetLabel().c_str(), "radius");
    EXPECT_STREQ(Peek<YkrTessMarkupData>(markup).Label, "");
}

} // namespace Ykr::Test
