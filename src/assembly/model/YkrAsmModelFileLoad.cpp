/*
 * Creates model files from native, XML and PRC sources, given as paths or as data in memory. The
 * public loaders convert their arguments and pass them to LoadWith, which makes the SDK call and
 * wraps the resulting handle; the loaders that take several files go through LoadFilesWith first.
 * No status is returned: a load that fails gives a model with the status stored in it, so callers
 * have to look there.
 */
#include <Ykr/Asm/ModelFile.h>

#include <Ykr/RW/ParamsLoad.h>
#include <Ykr/RW/ParamsPrcReadHelper.h>

#include "assembly/Bindings.h"
#include "assembly/ParameterBindings.h"

#include <vector>

namespace Ykr::Asm {
namespace {

/// Calls a loader, whose last parameter receives the handle, and wraps the result.
template <class Loader, class... Arguments> ModelFile LoadWith(Loader* loader, Arguments... arguments) {
    // Starts as null, so a loader that writes nothing is noticed by the test below.
    YkrHandle handle = nullptr;
    const YkrStatus status = Call(loader, arguments..., &handle);
    ModelFile model(handle);
    // The status is also stored when a success comes without a handle.
    if (status != YkrStatusSuccess || !handle)
        StoreStatus(model, status);
    return model;
}

/// The first `count` texts of an array, as the SDK takes them.
class TextPointers {
public:
    // Reads exactly `count` elements, so the array must hold at least that many; LoadFilesWith
    // checks this beforehand.
    TextPointers(const UTF8StringArray& array, std::uint32_t count)
        : texts(ElementsOf(array), ElementsOf(array) + count) {
        // The pointers lead into the member copies, so they are taken once `texts` is complete and
        // stay valid while it is unchanged.
        for (const UTF8String& text : texts)
            pointers.push_back(text.c_str());
    }

    const char** Get() { return pointers.data(); }

private:
    std::vector<UTF8String> texts;
    std::vector<const char*> pointers;
};

template <class Loader>
ModelFile LoadFilesWith(Loader* loader, const UTF8String& root, const UTF8StringArray& names,
                        const UTF8StringArray& paths, const RW::ParamsLoad& params) {
    // The names decide the count. With 3 names and 5 paths the last two paths are ignored; with 3
    // names and 2 paths the load is refused before the SDK is called.
    const std::uint32_t count = names.size();
    if (paths.size() < count) {
        ModelFile refused;
        StoreStatus(refused, YkrStatusError);
        return refused;
    }
    // Both TextPointers are temporaries that live until the end of this full expression, and so
    // through the whole load.
    return LoadWith(loader, root.c_str(), count, TextPointers(names, count).Get(), TextPointers(paths, count).Get(),
                    DataOf(params));
}

} // namespace

ModelFile ModelFile::Load(const UTF8String& path, const RW::ParamsLoad& params) {
    return LoadWith(YkrAsmModelFileLoadFromFile, path.c_str(), DataOf(params));
}

ModelFile ModelFile::Load(const UTF8String& path) { return Load(path, RW::ParamsLoad()); }

ModelFile ModelFile::LoadXml(const UTF8String& path, const RW::ParamsLoad& params) {
    return LoadWith(YkrAsmModelFileLoadFromXMLFile, path.c_str(), DataOf(params));
}

ModelFile ModelFile::LoadXml(const UTF8String& path) { return LoadXml(path, RW::ParamsLoad()); }

ModelFile ModelFile::LoadXmlStream(const UTF8String& text, const RW::ParamsLoad& params) {
    return LoadWith(YkrAsmModelFileLoadFromXMLStream, text.c_str(), DataOf(params));
}

ModelFile ModelFile::LoadXmlStream(const UTF8String& text) { return LoadXmlStream(text, RW::ParamsLoad()); }

ModelFile ModelFile::LoadFromPRCFiles(const UTF8String& root, const UTF8StringArray& names,
                                      const UTF8StringArray& paths, const RW::ParamsLoad& params) {
    return LoadFilesWith(YkrAsmModelFileLoadFromPRCFiles, root, names, paths, params);
}

ModelFile ModelFile::LoadFromMultiplePrcFile(const UTF8String& root, const UTF8StringArray& names,
                                             const UTF8StringArray& paths, const RW::ParamsLoad& params) {
    return LoadFilesWith(YkrAsmModelFileLoadFromMultiplePrcFile, root, names, paths, params);
}

ModelFile ModelFile::LoadFromPRCFile(const UTF8String& path, RW::ParamsPrcReadHelper& helper) {
    return LoadWith(YkrAsmModelFileLoadFromPrcFile, path.c_str(), CellOf(helper));
}

ModelFile ModelFile::LoadPrc(const char* buffer, unsigned int length, RW::ParamsPrcReadHelper& helper) {
    // The length goes along with the buffer, whereas LoadXmlStream passes its text as a C string.
    return LoadWith(YkrAsmModelFileLoadFromPrcStream, buffer, length, CellOf(helper));
}

ModelFile ModelFile::LoadFromPRCStream(const char* buffer, unsigned int length, RW::ParamsPrcReadHelper& helper) {
    return LoadPrc(buffer, length, helper);
}

} // namespace Ykr::Asm
