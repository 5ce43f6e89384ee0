#include "support/Sdk.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace Ykr::Test {
namespace {

namespace fs = std::filesystem;

/// Still alive when the program ends, long after the last Unload().
Entity staticEntity(FakeHandle(424242));

class LoaderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = fs::temp_directory_path() / "ykr-XXXXXX";
        root = directory = mkdtemp(name.data());
    }

    void TearDown() override {
        Unload();
        unsetenv("FAKE_SDK_LACKS");
        fs::current_path(start);
        fs::remove_all(root);
    }

    void Place(const char* fake, const char* name) const { fs::copy_file(fake, directory / name); }

    YkrStatus LoadCapturing(const char* from) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const YkrStatus status = Load(from);
        errors = testing::internal::GetCapturedStderr();
        output = testing::internal::GetCapturedStdout();
        return status;
    }

    const fs::path start = fs::current_path();
    fs::path root, directory;
    std::string output, errors;
};

TEST_F(LoaderTest, AMissingLibraryIsReportedAndThePreloadsAreClosed) {
    Place(YKR_FAKE_PRELOAD, "libTD_Alloc.so");
    EXPECT_EQ(LoadCapturing(directory.c_str()), -1);
    EXPECT_THAT(output, testing::MatchesRegex("\\+libTD_Alloc.so ERROR: .*/libYkrLIBS.so: .*\n-libTD_Alloc.so "));
    EXPECT_FALSE(IsLoaded());
}

TEST_F(LoaderTest, PreloadsOpenInOrderAndCloseInReverseBeforeAnSdkWithoutLookup) {
    for (const char* name : {"TD_FtFontEngine.tx", "libTD_Alloc.so", "ISM.tx", "libYkrLIBS.so"})
        Place(YKR_FAKE_PRELOAD, name);
    EXPECT_EQ(LoadCapturing(directory.c_str()), -1);
    EXPECT_EQ(output, "+libTD_Alloc.so +ISM.tx +TD_FtFontEngine.tx +libYkrLIBS.so "
                      "-TD_FtFontEngine.tx -ISM.tx -libTD_Alloc.so -libYkrLIBS.so ");
    EXPECT_EQ(errors, "");
}

TEST_F(LoaderTest, OneMissingEntryPointUndoesTheLoadAndTheNextStartsClean) {
    Place(YKR_FAKE_SDK, "libYkrLIBS.so");
    Place(YKR_FAKE_PRELOAD, "ISM.tx");
    setenv("FAKE_SDK_LACKS", "SetColorPerVertexOnFace", 1);
    EXPECT_EQ(LoadCapturing(directory.c_str()), -1);
    EXPECT_EQ(errors, "ERROR: function SetColorPerVertexOnFace is null\nERROR: 1 null functions\n");
    EXPECT_EQ(output, "") << "without the first preload, none is tried";
    EXPECT_EQ(YkrAsmModelFileLoadFromFile, nullptr);

    unsetenv("FAKE_SDK_LACKS");
    EXPECT_EQ(Load(directory.c_str(), 7U), 0);
    EXPECT_NE(YkrAnimAnimationLibraryAdd, nullptr);
    EXPECT_EQ(Load("/nowhere"), 0);
    Unload();
    EXPECT_EQ(GetLoadedVersion().Major, 0);
    EXPECT_EQ(YkrAnimAnimationLibraryAdd, nullptr);
    EXPECT_EQ(Load(directory.c_str()), 0);
    EXPECT_EQ(GetLoadedVersion().Minor, 7) << "the flags stay in force";
    Load(nullptr, 1U);
}

/// Each overload is a function of its own, which a caller links to by its exact type. The fake SDK gives the lookup
/// flags as its minor version, and 98 as its major one when its SIGSEGV handling was switched off.
TEST_F(LoaderTest, EachOverloadOfLoadKeepsTheLastFlagsGiven) {
    Place(YKR_FAKE_SDK, "libYkrLIBS.so");
    const std::string from = directory;
    YkrStatus (*const plain)(const char* directory) = Load;
    YkrStatus (*const withSigsegv)(const char* directory, bool disableSigsegv) = Load;
    YkrStatus (*const withFlags)(const char* directory, unsigned int flags) = Load;
    YkrStatus (*const withBoth)(const char* directory, unsigned int flags, bool disableSigsegv) = Load;
    struct Case {
        std::function<YkrStatus()> load;
        Version loaded;
    };
    const Case cases[] = {
        {[&] { return withFlags(from.c_str(), 5U); }, {99, 5}},
        {[&] { return plain(from.c_str()); }, {99, 5}},
        {[&] { return withSigsegv(from.c_str(), true); }, {98, 5}},
        {[&] { return withBoth(from.c_str(), 3U, true); }, {98, 3}},
        {[&] { return withSigsegv(from.c_str(), false); }, {99, 3}},
        {[&] { return withBoth(from.c_str(), 1U, false); }, {99, 1}},
    };
    for (const Case& tested : cases) {
        EXPECT_EQ(tested.load(), 0);
        EXPECT_EQ(GetLoadedVersion().Major, tested.loaded.Major);
        EXPECT_EQ(GetLoadedVersion().Minor, tested.loaded.Minor);
        Unload();
    }

    ASSERT_EQ(plain(from.c_str()), 0);
    EXPECT_EQ(withBoth("/nowhere", 6U, true), 0);
    EXPECT_EQ(GetLoadedVersion().Major, 99) << "a second load does nothing";
    Unload();
    EXPECT_EQ(plain(from.c_str()), 0);
    EXPECT_EQ(GetLoadedVersion().Minor, 6) << "but keeps its flags for the next";
    Load(nullptr, 1U);
}

TEST_F(LoaderTest, FindsTheSdkInALongPathInDotAndThroughTheFallback) {
    for (int depth = 0; depth < 6; ++depth)
        directory /= std::string(200, 'd');
    fs::create_directories(directory);
    Place(YKR_FAKE_SDK, "libYkrLIBS.so");
    Place(YKR_FAKE_PRELOAD, "libTD_Alloc.so");
    fs::current_path(directory);
    for (const char* from : {directory.c_str(), ".", "./", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(LoadCapturing(from), 0) << output;
        EXPECT_EQ(GetLoadedVersion().Major, 99);
        Unload();
    }
}

TEST_F(LoaderTest, WithoutADirectoryTheSdkComesFromTheCurrentOneOnlyWithTheFirstPreload) {
    Place(YKR_FAKE_SDK, "libYkrLIBS.so");
    fs::current_path(directory);
    for (const char* from : {"", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(LoadCapturing(from), -1);
        EXPECT_THAT(output, testing::MatchesRegex("ERROR: libYkrLIBS\\.so: .*\n")) << "by its bare name";
    }
}

TEST_F(LoaderTest, DynamicLibraryOpensTheSdkOnItsOwn) {
    Place(YKR_FAKE_SDK, "libYkrLIBS.so");
    DynamicLibrary library;
    library.SetPath(directory.c_str());
    library.SetPath(nullptr);
    ASSERT_TRUE(library.Load());
    EXPECT_NE(library.Symbol("YkrGetProcAddress"), nullptr);
    EXPECT_FALSE(IsLoaded());

    library.SetPath("x");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(library.Load());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::EndsWith("\nFailed loading libraryx/\n"));
    EXPECT_FALSE(library.Loaded());
}

TEST_F(LoaderTest, NothingCallsThroughANullPointerWithoutTheSdk) {
    EXPECT_THAT(Initialize, testing::ThrowsMessage<std::logic_error>(testing::StrEq("YkrLIBS must be loaded")));
    EXPECT_THROW(Terminate(), std::logic_error);
    char text[] = "x";
    EXPECT_EQ(UTF8ToUTF16("a", text), -201);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(InitializePDFLibAndResourceDirectory("."), -201);
    EXPECT_EQ(GetErrorMessage(-1), nullptr);
    EXPECT_FALSE(Entity(FakeHandle(1)).IsBaseType());
    EXPECT_EQ(Entity(FakeHandle(1)).GetEntityType(), -1);
}

using LibraryTest = SdkTest;

// Unload() does not terminate the SDK, which the tests keep open, so its PDF library is still started after Load().
TEST_F(LibraryTest, StartsOnceAndUnloadKeepsThePdfLibrary) {
    EXPECT_EQ(Initialize(), -200);
    {
        const auto start = Spy<YkrPDFInitializePDFLibAndResourceDirectory>();
        EXPECT_EQ(InitializePDFLibAndResourceDirectory("."), 0);
        EXPECT_EQ(InitializePDFLibAndResourceDirectory("."), 0);
        EXPECT_EQ(start.Calls(), 1);
    }
    EXPECT_TRUE(IsPDFLibInitialized());
    Unload();
    Load(YKR_STANDIN_DIR);
    const auto end = StubStatus<YkrPDFTerminatePDFLib>(kSdkFailure);
    EXPECT_EQ(Terminate(), 0);
    EXPECT_EQ(end.Calls(), 1);
    EXPECT_FALSE(IsInitialized());
}

TEST_F(LibraryTest, LogsAreCutAndErrorsGoThroughTheWarningCallback) {
    {
        const auto refusal = StubStatus<YkrDllSetCallbacksReport>(kSdkFailure);
        EXPECT_EQ(SetCallbacksReport(nullptr, nullptr, nullptr), kSdkFailure);
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    LogMessage("%s%s", "%d", std::string(300, 'x').c_str());
    LogError("E1", "%d", 5);
    LogWarning(nullptr, "w");
    SetCallbacksReport(nullptr, nullptr, nullptr);
    LogMessage("silent");
    LogError("E2", "silent");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] [E1]: 5[Warning] [?]: w");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "%d" + std::string(253, 'x'));
}

TEST_F(LibraryTest, EntityQueriesPassTheHandleAndReturnTheStatus) {
    Entity entity(SeedEntity(YkrEntityTypeRiSet));
    EXPECT_EQ(entity.GetEntityType(), 239);
    BoundingBox box;
    EXPECT_EQ(entity.GetBoundingBox(box), StandIn::kNotSupported);
    const auto query = Stub<YkrMiscGetBoundingBox>([&](YkrHandle handle, YkrBoundingBoxData* data) {
        EXPECT_EQ(handle, entity.GetId());
        data->Max.Z = 4;
        return 0;
    });
    EXPECT_EQ(entity.GetBoundingBox(box), 0);
    EXPECT_EQ(box.GetMax().GetZ(), 4);
    EXPECT_EQ(Entity::GetFromIndex(3, YkrEntityTypeRiSet, entity), StandIn::kNotSupported);
    EXPECT_EQ(entity.GetId(), nullptr);
}

} // namespace
} // namespace Ykr::Test
