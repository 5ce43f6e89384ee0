#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(
    Runtime, EntityContract,
    testing::Values(WithConversions(HandleOnlyClass<Entity>(),
                                    {ConversionOf<Asm::ProductOccurrence, Entity>("ProductOccurrence")})),
    ClassName);

INSTANTIATE_TEST_SUITE_P(Runtime, ValueContract,
                         testing::ValuesIn(std::vector{
                             WithNestedSizes(ValueClass<BoundingBox, YkrBoundingBoxData>(), {{8, 32}, {40, 32}}),
                             WithNestedSizes(ValueClass<Domain, YkrDomainData>(), {{8, 24}, {32, 24}}),
                             ValueClass<Interval, YkrIntervalData>(),
                             WithNestedSizes(ValueClass<Parameterization, YkrParameterizationData>(), {{8, 24}}),
                             WithNestedSizes(ValueClass<UVParameterization, YkrUVParameterizationData>(),
                                             {{8, 56}, {16, 24}, {40, 24}}),
                             ValueClass<Vector2d, YkrVector2dData>(),
                             ValueClass<Vector3d, YkrVector3dData>(),
                         }),
                         ClassName);

} // namespace Ykr::Test

namespace Ykr::Test {
namespace {

using PassThroughs = SdkTest;

void Progress(int /*value*/) {}
void Finished() {}
void Named(char* /*text*/) {}
void Trace(const char* /*first*/, unsigned int /*count*/, const char** /*texts*/, const char* /*last*/) {}

TEST_F(PassThroughs, TheCallbacksAndFileQueriesReachTheSdkAsTheyAre) {
    int flag = 0;
    const auto progress =
        Stub<YkrDllSetCallbacksProgress>([&](void (*first)(int), void (*second)(int), void (*third)(int),
                                             void (*fourth)(), void (*fifth)(char*), int* kept) {
            EXPECT_THAT(std::vector({first, second, third}), testing::Each(&Progress));
            EXPECT_EQ(fourth, &Finished);
            EXPECT_EQ(fifth, &Named);
            EXPECT_EQ(kept, &flag);
            return kSdkFailure;
        });
    EXPECT_EQ(SetCallbacksProgress(Progress, Progress, Progress, Finished, Named, flag), kSdkFailure);
    const auto trace = Stub<YkrDllSetCallbackAPITrace>([](auto* given) { return given == &Trace ? 3 : 0; });
    EXPECT_EQ(SetCallbackAPITrace(Trace), 3);

    const auto format = Stub<YkrGetFileFormat>([](const char* path, YkrEModellerType* found) {
        EXPECT_STREQ(path, "a.step");
        *found = YkrEModellerType{7};
        return 4;
    });
    YkrEModellerType found{};
    EXPECT_EQ(GetFileFormat("a.step", found), 4);
    EXPECT_EQ(found, YkrEModellerType{7});
    const auto check = Stub<YkrCheckFileFormat>([](const char* path, YkrEModellerType expected) {
        return std::string(path) == "b.igs" && expected == YkrEModellerType{9} ? 5 : 0;
    });
    EXPECT_EQ(CheckFileFormat("b.igs", YkrEModellerType{9}), 5);
}

TEST_F(PassThroughs, AFontCheckGivesTheSdksTextAndAnswer) {
    static char text[] = "Mono";
    const auto fonts = Stub<YkrPDFFontCheck>([](const char* name, YkrBool* supported, char** found) {
        *supported = std::string(name) == "mono" ? 1 : 0;
        if (found)
            *found = text;
        return YkrStatusSuccess;
    });
    EXPECT_EQ(GetPDFFontName("mono"), text);
    EXPECT_TRUE(IsPDFFontSupported("mono"));
    EXPECT_FALSE(IsPDFFontSupported("serif"));

    const auto graphics = Stub<YkrEntityIsBaseWithGraphicsType>(
        [](YkrHandle entity) -> YkrBool { return entity == FakeHandle(8) ? 1 : 0; });
    EXPECT_TRUE(Entity(FakeHandle(8)).IsBaseWithGraphicsType());
    EXPECT_FALSE(Entity(FakeHandle(9)).IsBaseWithGraphicsType());
}

} // namespace
} // namespace Ykr::Test
