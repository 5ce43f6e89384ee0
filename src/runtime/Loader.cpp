#include "runtime/Loader.h"

#include <Ykr/Sdk/EntryPoints.h>

#include "runtime/Record.h"

#include <cstdio>
#include <dlfcn.h>
#include <iterator>

#define YKR_DEFINE_ENTRY_POINT(name, ...) decltype(name) name = nullptr;
YKR_ENTRY_POINTS(YKR_DEFINE_ENTRY_POINT)

namespace Ykr::Detail {
namespace {

struct EntryPoint {
    const char* name;
    void* variable;
};

#define YKR_LIST_ENTRY_POINT(name, ...) {#name, &(name)},
const EntryPoint kEntryPoints[] = {YKR_ENTRY_POINTS(YKR_LIST_ENTRY_POINT)};
static_assert(std::size(kEntryPoints) == 889);

/// The SDK finds the symbols of these only if they are opened first, in this order, with global visibility.
// clang-format off
constexpr const char* kPreloadNames[] = {
    "libTD_Alloc.so", "liblibcrypto.so", "libTD_Root.so", "libTD_Ge.so", "libTD_SpatialIndex.so", "libTD_Gi.so",
    "libTD_DbRoot.so", "libTD_DbCore.so", "SCENEOE.tx", "ACCAMERA.tx", "ISM.tx", "TD_DbEntities.tx",
    "AcMPolygonObj15.tx", "WipeOut.tx", "ATEXT.tx", "RText.tx", "libTD_Db.so", "TD_DbIO.tx", "RecomputeDimBlock.tx",
    "AcIdViewObj.tx", "TD_TfCore.tx", "liboless.so", "libTD_Zlib.so", "libTD_BrepBuilder.so", "libTD_Br.so",
    "libOdBrepModeler.so", "ThreadPool.tx", "libtbb.so", "TB_Common.tx", "TB_Base.tx", "libTD_BrepBuilderFiller.so",
    "TB_Geometry.tx", "TB_GeometryUtils.tx", "TB_Database.tx", "TB_HostObj.tx", "TB_Family.tx", "TB_MEP.tx",
    "TB_Architecture.tx", "TB_Analytical.tx", "TB_StairsRamp.tx", "TB_Rebar.tx", "TB_Main.tx", "libTD_BrepRenderer.so",
    "TB_ModelerGeometry.tx", "RasterProcessor.tx", "libTD_AcisBuilder.so", "ModelerGeometry.tx", "liblibBuffer.so",
    "libTD_Gs.so", "OdOleSsItemHandler.tx", "TB_LoaderBase.tx", "TB_ExLabelUtils.tx", "TB_FormatCommonClasses.tx",
    "TB_Format2020Classes.tx", "TB_Format2019Classes.tx", "TB_Format2018Classes.tx", "TB_Format2017Classes.tx",
    "TB_Format2016Classes.tx", "TB_Format2015Classes.tx", "TB_Format2014Classes.tx", "TB_Format2013Classes.tx",
    "TB_Format2012Classes.tx", "TB_Format2011Classes.tx", "TB_FormatCommonReaders.tx", "TB_Format2020Readers.tx",
    "TB_Format2019Readers.tx", "TB_Format2018Readers.tx", "TB_Format2017Readers.tx", "TB_Format2016Readers.tx",
    "TB_Format2015Readers.tx", "TB_Format2014Readers.tx", "TB_Format2013Readers.tx", "TB_Format2012Readers.tx",
    "TB_Format2011Readers.tx", "TB_Format2020Writers.tx", "TB_Loader.tx", "RxRasterServices.tx", "TD_FtFontEngine.tx"};
// clang-format on
static_assert(std::size(kPreloadNames) == 78);

void* preloaded[std::size(kPreloadNames)];
void* sdkLibrary;

void* Open(const String& prefix, const char* name, int flags) { return dlopen((prefix + name).c_str(), flags); }

bool Preload(const String& prefix, std::size_t index) {
    preloaded[index] = Open(prefix, kPreloadNames[index], RTLD_LAZY | RTLD_GLOBAL);
    return preloaded[index] != nullptr;
}

/// The first file decides whether the others are tried; a later one that is missing is no error.
bool PreloadAll(const String& prefix) {
    if (!Preload(prefix, 0))
        return false;
    for (std::size_t index = 1; index < std::size(kPreloadNames); ++index)
        Preload(prefix, index);
    return true;
}

bool OpenSdk(const char* directory) {
    String prefix = DirectoryPrefix(directory);
    if (!PreloadAll(prefix) && prefix.empty() && PreloadAll("./"))
        prefix = "./";
    sdkLibrary = Open(prefix, kSdkFileName, RTLD_LAZY);
    if (!sdkLibrary)
        std::printf("ERROR: %s\n", dlerror());
    return sdkLibrary != nullptr;
}

bool BindEntryPoints(unsigned int apiFlags) {
    using Lookup = void* (*)(const char* name, unsigned int flags);
    const auto lookUp = reinterpret_cast<Lookup>(dlsym(sdkLibrary, "YkrGetProcAddress"));
    if (!lookUp)
        return false;
    int missing = 0;
    for (const EntryPoint& entryPoint : kEntryPoints) {
        void* const address = lookUp(entryPoint.name, apiFlags);
        StorePointer(entryPoint.variable, address);
        if (!address) {
            std::fprintf(stderr, "ERROR: function %s is null\n", entryPoint.name);
            ++missing;
        }
    }
    if (missing != 0)
        std::fprintf(stderr, "ERROR: %d null functions\n", missing);
    return missing == 0;
}

void Close(void*& library) noexcept {
    if (library)
        dlclose(std::exchange(library, nullptr));
}

} // namespace

String DirectoryPrefix(const char* directory) {
    String prefix = directory ? directory : "";
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    return prefix;
}

bool YkrSDKLoadLibraryA(const char* directory, unsigned int apiFlags) {
    try {
        if (OpenSdk(directory) && BindEntryPoints(apiFlags))
            return true;
    } catch (const std::bad_alloc&) {
        YkrSDKUnloadLibrary();
        throw;
    }
    YkrSDKUnloadLibrary();
    return false;
}

void YkrSDKUnloadLibrary() noexcept {
    for (const EntryPoint& entryPoint : kEntryPoints)
        StorePointer(entryPoint.variable, nullptr);
    for (auto library = std::rbegin(preloaded); library != std::rend(preloaded); ++library)
        Close(*library);
    Close(sdkLibrary);
}

} // namespace Ykr::Detail
