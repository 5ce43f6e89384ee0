#include "support/Sdk.h"

namespace Ykr::Test {
namespace {

using testing::ElementsAre;

class GlobalTest : public SdkTest {
protected:
    static std::vector<unsigned int> Counts() {
        return {Global::GetColorsSize(),       Global::GetPicturesSize(),     Global::GetTextureDefinitionsSize(),
                Global::GetMaterialsSize(),    Global::GetLinePatternsSize(), Global::GetStylesSize(),
                Global::GetFillPatternsSize(), Global::GetUnitsSize()};
    }

    template <class Row> static unsigned int Inserted(YkrStatus (*insert)(const Row&, unsigned int&), const Row& row) {
        unsigned int index = ~0U;
        EXPECT_EQ(insert(row, index), YkrStatusSuccess);
        return index;
    }

    /// Two rows go into one table, and only the second of them is at the index after the first.
    template <class Row>
    static void ExpectATableOfItsOwn(YkrStatus (*insert)(const Row&, unsigned int&),
                                     YkrStatus (*get)(unsigned int, Row&)) {
        SCOPED_TRACE(typeid(Row).name());
        const unsigned int first = Inserted(insert, Row());
        EXPECT_EQ(Inserted(insert, Row()), first + 1);
        Row read;
        EXPECT_EQ(get(first + 1, read), YkrStatusSuccess);
        EXPECT_NE(get(first + 2, read), YkrStatusSuccess);
    }

    /// A pattern whose lines all have the number of lines as their angle.
    static Graph::HatchingPattern Hatching(unsigned int lineCount) {
        Graph::HatchingPatternLineArray lines;
        lines.resize(lineCount);
        for (unsigned int index = 0; index < lineCount; ++index)
            lines[index].SetAngle(lineCount);
        Graph::HatchingPattern pattern;
        pattern.SetHatchLines(lines);
        return pattern;
    }
};

TEST_F(GlobalTest, GraphicsLeadToAnInsertedStyleAndItsColor) {
    const YkrHandle entity = SeedEntity();
    {
        Inserted(Global::InsertRgbColor, Graph::RgbColor());
        Inserted(Global::InsertStyle, Graph::Style());
        EXPECT_THAT(Counts(), ElementsAre(1, 0, 0, 0, 0, 1, 0, 0));

        Graph::RgbColor color;
        color.SetGreen(0.5);
        Graph::Style style;
        style.SetRgbColorIndex(Inserted(Global::InsertRgbColor, color));
        Graphics graphics;
        graphics.SetStyleIndex(Inserted(Global::InsertStyle, style));
        EXPECT_THAT(Counts(), ElementsAre(2, 0, 0, 0, 0, 2, 0, 0));

        Root::BaseWithGraphics base(entity);
        base.SetGraphics(Committed(graphics));
        ASSERT_EQ(base.Commit(), YkrStatusSuccess);
    }

    const Root::BaseWithGraphics base(entity);
    Graph::Style style;
    ASSERT_EQ(Global::GetStyle(base.GetGraphics().GetStyleIndex(), style), YkrStatusSuccess);
    Graph::RgbColor color;
    ASSERT_EQ(Global::GetRgbColor(style.GetRgbColorIndex(), color), YkrStatusSuccess);
    EXPECT_EQ(color.GetGreen(), 0.5);
}

TEST_F(GlobalTest, EachKindOfRowGoesIntoItsTableAndComesBack) {
    ExpectATableOfItsOwn(Global::InsertPicture, Global::GetPicture);
    ExpectATableOfItsOwn(Global::InsertMaterial, Global::GetMaterial);
    ExpectATableOfItsOwn(Global::InsertTextureApplication, Global::GetTextureApplication);
    ExpectATableOfItsOwn(Global::InsertLinePattern, Global::GetLinePattern);
    ExpectATableOfItsOwn(Global::InsertDottingPattern, Global::GetDottingPattern);
    ExpectATableOfItsOwn(Global::InsertSolidPattern, Global::GetSolidPattern);
    ExpectATableOfItsOwn(Global::InsertVPicturePattern, Global::GetVPicturePattern);
}

TEST_F(GlobalTest, EachCountIsItsOwnAndZeroOnFailure) {
    YkrStatus status = YkrStatusSuccess;
    const auto stub = Stub<YkrGlobalGet>([&](YkrHandle /*global*/, YkrGlobalData* counts) {
        *counts = {counts->StructSize, 1, 2, 3, 4, 5, 6, 7, 8};
        return status;
    });
    EXPECT_THAT(Counts(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    status = kSdkFailure;
    EXPECT_THAT(Counts(), testing::Each(0U));

    status = YkrStatusSuccess;
    const auto refused = StubStatus<YkrGlobalGetPointer>(kSdkFailure);
    EXPECT_THAT(Counts(), testing::Each(0U));
}

TEST_F(GlobalTest, OneValueReadsPatternsOfDifferentLengths) {
    Graph::HatchingPattern pattern;
    const Graph::HatchingPatternLineArray& lines = pattern.GetHatchLines();
    for (const unsigned int lineCount : {3U, 1U, 5U}) {
        const unsigned int index = Inserted(Global::InsertHatchingPattern, Hatching(lineCount));
        ASSERT_EQ(Global::GetHatchingPattern(index, pattern), YkrStatusSuccess);
        ASSERT_EQ(lines.size(), lineCount);
        EXPECT_EQ(lines[lineCount - 1].GetAngle(), lineCount);
    }

    const unsigned int solid = Inserted(Global::InsertSolidPattern, Graph::SolidPattern());
    YkrEEntityType type = YkrEntityTypeUnknown;
    EXPECT_EQ(Global::GetFillPatternType(solid, type), YkrStatusSuccess);
    EXPECT_EQ(type, StandIn::TypeOf<YkrGraphSolidPatternData>());
    EXPECT_EQ(Global::GetHatchingPattern(solid, pattern), StandIn::kWrongType);
    EXPECT_EQ(lines.size(), 5U);
}

TEST_F(GlobalTest, ReadingADefinitionRenewsItsArraysAndTransformations) {
    const double matrix[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Graph::TextureTransformation transformation;
    transformation.SetMatrix(matrix);
    const auto placement = Committed(Misc::CartesianTransformation());
    Graph::TextureDefinition written;
    written.SetTextureTransfo(Committed(transformation));
    written.SetOperatorTransfo(placement);
    written.GetMappingAttributesIntensity() = ArrayOf<DoubleArray>(0.25);
    written.GetMappingAttributesComponents() = ArrayOf<ByteArray>(std::uint8_t{7}, std::uint8_t{200});
    const unsigned int index = Inserted(Global::InsertTextureDefinition, written);

    Graph::TextureDefinition read;
    read.GetMappingAttributesIntensity().resize(9);
    EXPECT_EQ(read.GetTextureTransfo().GetStatus(), YkrStatusInvalidHandle);
    ASSERT_EQ(Global::GetTextureDefinition(index, read), YkrStatusSuccess);
    EXPECT_THAT(ValuesIn(read.GetMappingAttributesIntensity()), ElementsAre(0.25));
    EXPECT_THAT(ValuesIn(read.GetMappingAttributesComponents()), ElementsAre(7, 200));
    EXPECT_EQ(read.GetOperatorTransfo().GetId(), placement.GetId());
    EXPECT_THAT(matrix, testing::ElementsAreArray(read.GetTextureTransfo().GetMatrix(), 16));
}

TEST_F(GlobalTest, AMaterialIsATextureOnlyIfTheSdkSucceeds) {
    const auto stub = Stub<YkrGlobalIsMaterialTexture>([](std::uint32_t index, YkrBool* isTexture) {
        *isTexture = index != 0;
        return index < 2 ? YkrStatusSuccess : kSdkFailure;
    });
    EXPECT_FALSE(Global::IsMaterialTexture(0));
    EXPECT_TRUE(Global::IsMaterialTexture(1));
    EXPECT_FALSE(Global::IsMaterialTexture(2));
}

TEST_F(GlobalTest, KeysLeadBackToTheirFonts) {
    Font read;
    for (const char* const family : {"Serif", "Sans"}) {
        Font font;
        font.SetFamilyName(family);
        FontKey key;
        ASSERT_EQ(Global::CreateFontKey(font, key), YkrStatusSuccess);
        ASSERT_EQ(Global::GetFont(key, read), YkrStatusSuccess);
        EXPECT_STREQ(read.GetFamilyName().c_str(), family);
        EXPECT_TRUE(read.GetFontFilePath().is_null());
    }
}

TEST_F(GlobalTest, TextBoxesPassTheirArgumentsInOrder) {
    const FontKey key;
    double results[3] = {};
    const auto box =
        Stub<YkrGlobalFontTextBoxGet>([&](const YkrFontKeyData* given, const char* text, auto*... outputs) {
            EXPECT_EQ(given, &Peek<YkrFontKeyData>(key));
            EXPECT_EQ(text, nullptr);
            EXPECT_THAT(std::vector({outputs...}), ElementsAre(&results[0], &results[1]));
            return kSdkFailure;
        });
    EXPECT_EQ(Global::GetFontTextBox(key, UTF8String(nullptr), results[0], results[1]), kSdkFailure);

    const auto scaled =
        Stub<YkrGlobalFontTextBoxAndScaleGet>([&](const YkrFontKeyData* /*given*/, const char* text, auto*... outputs) {
            EXPECT_STREQ(text, "M8");
            EXPECT_THAT(std::vector({outputs...}), ElementsAre(&results[0], &results[1], &results[2]));
            return kSdkFailure;
        });
    EXPECT_EQ(Global::GetFontTextBoxAndScale(key, "M8", results[0], results[1], results[2]), kSdkFailure);
}

TEST_F(GlobalTest, AUnitTakesItsHandleEvenIfItsDataFails) {
    const auto lookUp = Stub<YkrGlobalGetUnit>([](std::uint32_t index, YkrHandle* found) {
        *found = FakeHandle(index);
        return index < 3 ? YkrStatusSuccess : StandIn::kInvalidArgument;
    });
    const auto fill = Stub<YkrGlobalGetUnitData>([](YkrHandle found, YkrMiscAttributeUnitData* data) {
        if (found != FakeHandle(1))
            return kSdkFailure;
        data->Name = SdkText("mm");
        return YkrStatusSuccess;
    });

    Misc::AttributeUnit unit;
    EXPECT_EQ(Global::GetUnit(1, unit), YkrStatusSuccess);
    EXPECT_EQ(Global::GetUnit(3, unit), StandIn::kInvalidArgument);
    EXPECT_EQ(unit.GetId(), FakeHandle(1));
    EXPECT_STREQ(unit.GetName().c_str(), "mm");

    EXPECT_EQ(Global::GetUnit(2, unit), kSdkFailure);
    EXPECT_EQ(unit.GetId(), FakeHandle(2));
    EXPECT_EQ(unit.GetStatus(), YkrStatusSuccess);
    EXPECT_TRUE(unit.GetName().is_null());
}

} // namespace
} // namespace Ykr::Test
