/*
 * Answers questions about a loaded model file, such as its unit, boxes and source files, and
 * passes on requests to simplify, draw or unload. Most methods are a single SDK call on the
 * model's handle. GetFilePaths needs more care, because the SDK lends it three lists that must be
 * copied and then given back through FilePathLists.
 */
#include <Ykr/Asm/ModelFile.h>

#include <Ykr/BoundingBox.h>
#include <Ykr/FileContext.h>
#include <Ykr/Sdk/EntryPoints/Dll.h>
#include <Ykr/Sdk/EntryPoints/Draw.h>
#include <Ykr/Sdk/EntryPoints/General.h>

#include "assembly/Bindings.h"
#include "assembly/model/Shared.h"
#include "runtime/Bindings.h"

#include <iterator>

namespace Ykr::Asm {
namespace {

/// The three lists of paths that the SDK lends, and takes back also after a failed query.
struct FilePathLists {
    FilePathLists() = default;
    // A copy would give the same lists back twice, once from each destructor.
    FilePathLists(const FilePathLists& other) = delete;
    FilePathLists& operator=(const FilePathLists& other) = delete;
    // A null model asks the SDK to take back the lists that `counts` and `paths` still describe.
    ~FilePathLists() { Query(nullptr); }

    YkrStatus Query(YkrHandle model) {
        return Call(YkrAsmGetFilesPathFromModelFile, model, &counts[0], &paths[0], &counts[1], &paths[1], &counts[2],
                    &paths[2]);
    }

    // Zero counts and null lists give the destructor a defined state even if the query writes
    // nothing.
    std::uint32_t counts[3]{};
    char** paths[3]{};
};

} // namespace

YkrStatus ModelFile::GetUnit(double& unit) const { return Call(YkrAsmModelFileGetUnit, GetId(), &unit); }

YkrStatus ModelFile::GetBoundingBox(BoundingBox& box, unsigned int flags) const {
    return Call(YkrDrawGetBoundingBox, GetId(), DataOf(box), flags);
}

YkrStatus ModelFile::ComputeBoundingBox(BoundingBox& box) const {
    return Call(YkrMiscComputeBoundingBox, GetId(), nullptr, DataOf(box));
}

YkrStatus ModelFile::GetFilesContexts(FileContextArray& contexts) const {
    return ReceiveArray(contexts, [&](std::uint32_t* count, YkrFileContextData*** records) {
        return Call(YkrAsmGetFilesContextsFromModelFile, GetId(), count, records);
    });
}

YkrStatus ModelFile::GetFilePaths(UTF8StringArray& first, UTF8StringArray& second, UTF8StringArray& third) const {
    // A null handle must not reach Query, where it means release and not a query.
    if (!GetId())
        return YkrStatusInvalidHandle;

    // Has to outlive the copies below, since its destructor gives the texts back.
    FilePathLists lists;
    const YkrStatus status = lists.Query(GetId());
    const auto copies = [&](std::size_t list) {
        // After a failure the count is taken as 0, so the caller gets empty lists whatever the SDK
        // left in `counts`.
        return CopyTexts(lists.paths[list], status == YkrStatusSuccess ? lists.counts[list] : 0);
    };
    // All three copies are made before the caller's arrays change, so an exception while copying
    // leaves those arrays as they were.
    UTF8StringArray firstCopies = copies(0);
    UTF8StringArray secondCopies = copies(1);
    UTF8StringArray thirdCopies = copies(2);
    HandOverTogether(firstCopies, first, secondCopies, second, thirdCopies, third);
    return status;
}

YkrStatus ModelFile::SimplifyCurveAndSurfaceAsAnalytic(double tolerance) {
    return Call(YkrSimplifyModelFileCurveAndSurfaceAsAnalytic, GetId(), tolerance);
}

YkrStatus ModelFile::SimplifyWithAnalytics(double tolerance, const EntityTypeArray& types) {
    return Call(YkrSimplifyModelFileWithAnalytics, GetId(), tolerance, types.size(), ElementsOf(types));
}

YkrStatus ModelFile::UnloadParts(const ProductOccurrenceArray& occurrences) {
    return Call(YkrAsmModelFileUnloadParts, GetId(), occurrences.size(), ElementsOf(occurrences));
}

YkrStatus ModelFile::XmlParsing(const UTF8String& text) { return Call(YkrXmlParsing, GetId(), text.c_str()); }

YkrStatus ModelFile::Draw(unsigned int flags) { return Call(YkrDraw, GetId(), flags); }

// The call gets no model handle, so it makes no difference on which model this is called.
YkrStatus ModelFile::ActivateXMLTrace(signed char on) { return Call(YkrDllActivateXMLTrace, on); }

} // namespace Ykr::Asm
