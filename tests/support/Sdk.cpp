#include "support/Sdk.h"

#include "support/Allocations.h"

#include <cstring>
#include <dlfcn.h>
#include <stdexcept>

namespace Ykr::Test {
namespace {

/// Stays open, so that a leak report at exit can still name the stand-in's functions.
void* StandInLibrary() {
    static void* const library = dlopen(YKR_STANDIN_DIR "/libYkrLIBS.so", RTLD_LAZY);
    return library;
}

/// One of the stand-in's own functions, which it hands out beside the entry points.
template <class Function> Function* StandInFunction(const char* name) {
    // Looked up once for each Function type, and needs the library to be open, which SetUp()
    // asserts before its first use.
    static const auto lookUp =
        reinterpret_cast<void* (*)(const char* name, unsigned int flags)>(dlsym(StandInLibrary(), "YkrGetProcAddress"));
    return reinterpret_cast<Function*>(lookUp(name, 0));
}

} // namespace

void SdkTest::SetUp() {
    ASSERT_NE(StandInLibrary(), nullptr) << dlerror();
    // Switched on before Load() and Initialize(), so that the ledger is already kept when they
    // run.
    StandInFunction<StandIn::KeepLedger>(StandIn::kKeepLedgerName)(true);
    WatchSdkCallDepth(StandInFunction<StandIn::CallDepth>(StandIn::kCallDepthName)());
    ASSERT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
    ASSERT_EQ(Initialize(), YkrStatusSuccess);
}

void SdkTest::TearDown() {
    EXPECT_EQ(LedgerFaults(), "");
    // A test may have unloaded the SDK without terminating it.
    EXPECT_EQ(Load(YKR_STANDIN_DIR), YkrStatusSuccess);
    // Puts back the default callbacks, in case a test has set its own.
    SetCallbacksReport(fnDefaultMessage, fnDefaultWarning, fnDefaultError);
    EXPECT_EQ(Terminate(), YkrStatusSuccess);
    Unload();
}

YkrHandle SeedRecord(YkrHandle entity, YkrEEntityType type, const StandIn::Structure& structure, const void* data) {
    return StandInFunction<StandIn::Seed>(StandIn::kSeedName)(entity, type, structure, data);
}

YkrStatus LendRecord(YkrHandle entity, const StandIn::Structure& structure, void* data) {
    return StandInFunction<StandIn::Lend>(StandIn::kLendName)(entity, structure, data);
}

std::string LedgerFaults() { return StandInFunction<StandIn::Ledger>(StandIn::kLedgerName)(); }

void UnloadForGood() {
    Unload();
    // Still callable after Unload(), because StandInLibrary() keeps its own handle open.
    StandInFunction<StandIn::ForgetSession>(StandIn::kForgetSessionName)();
}

// Reads the wrapper's raw words: a value starts with one pointer, an entity has its handle's
// before it. That pointer leads to a holder whose first word is the structure's address, hence the
// second dereference. Changing the wrappers' members breaks this.
void* StructureAddress(const void* wrapper, bool isEntity) {
    void* words[2] = {};
    std::memcpy(words, wrapper, isEntity ? sizeof words : sizeof words[0]);
    return *static_cast<void**>(words[isEntity ? 1 : 0]);
}

char* SdkText(const char* text) {
    // Includes the terminator, which Flatten() and other readers rely on.
    const std::size_t size = std::strlen(text) + 1;
    return static_cast<char*>(std::memcpy(Allocate(size), text, size));
}

// Other exceptions pass through to the test.
YkrStatus ThrownStatus(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.GetStatus();
    }
    return YkrStatusSuccess;
}

std::string OutOfRangeMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return {};
}

} // namespace Ykr::Test
