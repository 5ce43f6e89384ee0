#include "support/Allocations.h"
#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(Attributes, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Root::Base, YkrRootBaseData>(Kind::Settable),
                             EntityClass<Misc::Attribute, YkrMiscAttributeData>(Kind::Creatable),
                             EntityClass<Misc::AttributeUnit, YkrMiscAttributeUnitData>(Kind::LocalOnly),
                         }),
                         ClassName);

INSTANTIATE_TEST_SUITE_P(Attributes, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<Misc::AttributeBasicUnit, YkrMiscAttributeBasicUnitData>(),
                             ValueClass<Misc::SingleAttribute, YkrMiscSingleAttributeData>(),
                         }),
                         ClassName);

namespace {

class Attributes : public SdkTest {
protected:
    static Variant Integer(std::int32_t number) {
        Variant value(Variant::Int32);
        value.AsInt32() = number;
        return value;
    }
    static Variant Real(double number) {
        Variant value(Variant::Real);
        value.AsReal() = number;
        return value;
    }
    static Variant Text(const char* text) {
        Variant value(Variant::String);
        value.AsString() = text;
        return value;
    }
    static UTF8String TextIn(const Misc::SingleAttribute& single) {
        const Variant value = single.GetAttributeData();
        return value.AsString();
    }

    static Misc::Attribute NewAttribute(const char* title, std::initializer_list<Variant> values = {}) {
        Misc::Attribute attribute;
        attribute.SetTitle(title);
        Misc::SingleAttributeArray& singles = attribute.GetSingleAttributes();
        for (const Variant& value : values) {
            singles.resize(singles.size() + 1);
            singles[singles.size() - 1].SetAttributeData(value);
        }
        return Committed(std::move(attribute));
    }

    static std::string Titles(const Misc::AttributeArray& attributes) {
        std::string titles;
        for (unsigned int index = 0; index < attributes.size(); ++index)
            titles += attributes[index].GetTitle().c_str();
        return titles;
    }
};

TEST_F(Attributes, AppendedToThemselvesAreReadBackFromTheHandle) {
    const YkrHandle entity = SeedEntity();
    {
        Root::Base root(entity);
        ASSERT_EQ(root.InsertAttribute(NewAttribute("Stock", {Integer(-7), Real(2.5), Text("steel")})), 0);
        ASSERT_EQ(root.AttributeAppend(root.GetAttributes()), 0);
    }

    const Root::Base root(entity);
    ASSERT_EQ(Titles(root.GetAttributes()), "StockStock");
    const Misc::SingleAttributeArray& singles = root.GetAttributes()[1].GetSingleAttributes();
    ASSERT_EQ(singles.size(), 3U);
    EXPECT_EQ(singles[0].GetAttributeData().AsInt32(), -7);
    EXPECT_EQ(singles[1].GetAttributeData().AsReal(), 2.5);
    EXPECT_EQ(TextIn(singles[2]), "steel");
    EXPECT_EQ(singles[2].GetUnit(), 0xFFFF);
}

TEST_F(Attributes, EachOperationRefetchesIntoTheSameArray) {
    Root::Base root(SeedEntity());
    const Misc::AttributeArray& list = root.GetAttributes();
    root.SetName("not committed");

    EXPECT_EQ(root.AttributeAdd("a", "value"), 0);
    ASSERT_EQ(Titles(list), "a");
    EXPECT_EQ(TextIn(list[0].GetSingleAttributes()[0]), "value");
    EXPECT_TRUE(root.GetName().is_null());

    EXPECT_EQ(root.AttributeAppend(ArrayOf<Misc::AttributeArray>(NewAttribute("b"), NewAttribute("c"))), 0);
    ASSERT_EQ(Titles(list), "abc");
    EXPECT_EQ(root.InsertAttribute(list[0]), 0);
    EXPECT_EQ(Titles(list), "abca");
    EXPECT_EQ(root.AttributeRemoveAt(1), 0);
    EXPECT_EQ(Titles(list), "aca");
    EXPECT_EQ(root.AttributeRemove("a"), 0);
    EXPECT_EQ(Titles(list), "c");
    EXPECT_EQ(root.AttributeRemoveAll(), 0);
    EXPECT_EQ(list.size(), 0U);
}

TEST_F(Attributes, AnOperationReturnsItsOwnStatusAndKeepsOnlyThatOfTheFetch) {
    Root::Base root(SeedEntity());
    root.SetName("not committed");
    const auto get = StubStatus<YkrRootBaseGet>(kSdkFailure);

    EXPECT_EQ(root.AttributeRemoveAt(0), StandIn::kInvalidArgument);
    EXPECT_EQ(get.Calls(), 0);
    EXPECT_EQ(root.GetStatus(), 0);
    EXPECT_EQ(root.GetName(), "not committed");

    EXPECT_EQ(root.AttributeRemoveAll(), 0);
    EXPECT_EQ(root.GetStatus(), kSdkFailure);
}

TEST_F(Attributes, NullArgumentsReachTheSdkButAMovedFromArrayDoesNot) {
    Root::Base root;
    const auto add = Stub<YkrRootBaseAttributeAdd>([](YkrHandle entity, const char* title, const char* value) {
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(title, nullptr);
        EXPECT_STREQ(value, "");
        return kSdkFailure;
    });
    EXPECT_EQ(root.AttributeAdd(nullptr, ""), kSdkFailure);

    const auto append = StubStatus<YkrRootBaseAttributeAppend>(kSdkFailure);
    Misc::AttributeArray source;
    const Misc::AttributeArray empty(std::move(source));
    EXPECT_EQ(root.AttributeAppend(empty), kSdkFailure);
    EXPECT_EQ(root.AttributeAppend(source), YkrStatusInvalidHandle); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(append.Calls(), 1);
}

TEST_F(Attributes, AValueTakesTheFormOfItsType) {
    Misc::SingleAttribute single;
    const auto& data = Peek<YkrMiscSingleAttributeData>(single);

    Variant time(Variant::Time);
    time.AsTime() = 86400;
    single.SetAttributeData(time);
    EXPECT_EQ(data.AttributeDataType, 3);
    EXPECT_EQ(*static_cast<const std::int32_t*>(data.AttributeData), 86400);
    EXPECT_EQ(single.GetAttributeData().GetType(), Variant::Time);
    EXPECT_EQ(single.GetAttributeData().AsTime(), 86400);

    single.SetAttributeData(Text("longer than any number"));
    const Misc::SingleAttribute copy = single;
    single.SetAttributeData(Text(""));
    EXPECT_EQ(data.AttributeDataType, 4);
    EXPECT_EQ(data.AttributeData, nullptr);
    EXPECT_TRUE(TextIn(single).is_null());
    EXPECT_EQ(TextIn(copy), "longer than any number");

    single.SetAttributeData(Real(0.5));
    single.SetAttributeData(Variant());
    EXPECT_EQ(data.AttributeDataType, 0);
    EXPECT_EQ(data.AttributeData, nullptr);
}

TEST_F(Attributes, AMissingNumberIsZeroAndABufferOfUnknownTypeIsLeftAlone) {
    Misc::SingleAttribute single;
    auto& data = Peek<YkrMiscSingleAttributeData>(single);
    data.AttributeDataType = YkrAttributeDataTypeReal;
    EXPECT_EQ(single.GetAttributeData().AsReal(), 0.0);

    char foreign = 0;
    data.AttributeDataType = YkrEAttributeDataType{9};
    data.AttributeData = &foreign;
    EXPECT_EQ(static_cast<int>(single.GetAttributeData().GetType()), 9);
    EXPECT_EQ(Peek<YkrMiscSingleAttributeData>(Misc::SingleAttribute(single)).AttributeData, &foreign);
    single.SetAttributeData(Integer(1));
    EXPECT_EQ(single.GetAttributeData().AsInt32(), 1);
}

TEST_F(Attributes, TheOldValueSurvivesALackOfMemory) {
    Misc::SingleAttribute single;
    single.SetAttributeData(Real(2.5));
    FailEachAllocation([&] { single.SetAttributeData(Text("steel")); },
                       [&] { EXPECT_EQ(single.GetAttributeData().AsReal(), 2.5); });
    EXPECT_EQ(TextIn(single), "steel");
}

// A terminated SDK refuses to take its structures back; the sanitizers' leak check sees whether they are freed here.
TEST_F(Attributes, AFetchedAttributeThatOutlivesTheRunningSdkIsFreedHere) {
    {
        const Misc::Attribute fetched(NewAttribute("a", {Text("steel")}).GetId());
        ASSERT_EQ(TextIn(fetched.GetSingleAttributes().at(0)), "steel");
        ASSERT_EQ(Terminate(), YkrStatusSuccess);
    }
    ASSERT_EQ(Initialize(), YkrStatusSuccess);
}

TEST_F(Attributes, ListsOutliveTheirSource) {
    Misc::Attribute attribute;
    attribute.SetSingleAttributes(NewAttribute("a", {Text("steel")}).GetSingleAttributes());
    EXPECT_EQ(TextIn(attribute.GetSingleAttributes().at(0)), "steel");

    Misc::AttributeBasicUnit term;
    term.SetExponent(-2);
    Misc::AttributeUnit unit;
    unit.SetAttributeBasicUnits(ArrayOf<Misc::AttributeBasicUnitArray>(term));
    EXPECT_EQ(unit.GetAttributeBasicUnits().at(0).GetExponent(), -2);
}

} // namespace
} // namespace Ykr::Test
