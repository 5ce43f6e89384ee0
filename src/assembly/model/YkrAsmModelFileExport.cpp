/*
 * Writes a model file to the supported exchange formats, to a file or to memory. Most methods pass
 * the model's handle, the parameter structure and the path straight to one SDK function through
 * Call and return its status. The others also bring results back: a helper handle, lists of ids
 * and entities, or a buffer. These are received in local storage first, and memory that the SDK
 * returns as plain arrays is put under an owner right after the call.
 */
#include <Ykr/Asm/ModelFile.h>

#include <Ykr/Misc/PKMapper.h>
#include <Ykr/RW/ParamsExport3mf.h>
#include <Ykr/RW/ParamsExportAcis.h>
#include <Ykr/RW/ParamsExportFbx.h>
#include <Ykr/RW/ParamsExportHtml.h>
#include <Ykr/RW/ParamsExportIges.h>
#include <Ykr/RW/ParamsExportJT.h>
#include <Ykr/RW/ParamsExportObj.h>
#include <Ykr/RW/ParamsExportParasolid.h>
#include <Ykr/RW/ParamsExportPrc.h>
#include <Ykr/RW/ParamsExportStep.h>
#include <Ykr/RW/ParamsExportStl.h>
#include <Ykr/RW/ParamsExportU3D.h>
#include <Ykr/RW/ParamsExportVtz.h>
#include <Ykr/RW/ParamsExportXML.h>
#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "assembly/Bindings.h"
#include "assembly/ParameterBindings.h"

namespace Ykr::Asm {

// The parameters are passed as the SDK structure behind the wrapper, and the path as a pointer
// into the caller's string, which stays valid for the duration of the call.
YkrStatus ModelFile::ExportToHTMLFile(const RW::ParamsExportHtml& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToHTMLFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToStepFile(const RW::ParamsExportStep& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToStepFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToParasolidFile(const RW::ParamsExportParasolid& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToParasolidFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToIgesFile(const RW::ParamsExportIges& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToIgesFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToStlFile(const RW::ParamsExportStl& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToStlFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToU3DFile(const RW::ParamsExportU3D& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToU3DFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToJTFile(const RW::ParamsExportJT& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToJTFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToAcisFile(const RW::ParamsExportAcis& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToAcisFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportTo3mfFile(const RW::ParamsExport3mf& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportTo3mfFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToObjFile(const RW::ParamsExportObj& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToObjFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToFbxFile(const RW::ParamsExportFbx& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToFbxFile, GetId(), DataOf(params), path.c_str());
}

YkrStatus ModelFile::ExportToVTZFile(const RW::ParamsExportVtz& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToVTZFile, GetId(), DataOf(params), path.c_str());
}

// This format takes no parameter structure, so the path directly follows the handle.
YkrStatus ModelFile::ExportToVrmlFile(const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToVrmlFile, GetId(), path.c_str());
}

// The mapper has to exist beforehand: its handle is passed by value, so this call cannot put a new
// one into the wrapper.
YkrStatus ModelFile::ExportToParasolidFileWithMapper(const Misc::PKMapper& mapper,
                                                     const RW::ParamsExportParasolid& params,
                                                     const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToParasolidFileWithMapper, GetId(), mapper.GetId(), DataOf(params), path.c_str());
}

// For callers that do not need the write helper: the null last argument means no handle is handed
// back.
YkrStatus ModelFile::ExportToPrcFile(const RW::ParamsExportPrc& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToPrcFile, GetId(), DataOf(params), path.c_str(), nullptr);
}

YkrStatus ModelFile::ExportToPrcFile(const RW::ParamsExportPrc& params, const UTF8String& path,
                                     RW::ParamsPrcWriteHelper& helper) const {
    // The SDK writes the new handle into the cell supplied by ReceiveEntity, which has the helper
    // wrapper to put it in; the status of the export is what the lambda returns.
    return ReceiveEntity(helper, [&](YkrHandle* created) {
        return Call(YkrAsmModelFileExportToPrcFile, GetId(), DataOf(params), path.c_str(), created);
    });
}

// Null for the count and both arrays leaves out the id and entity lists, so there is nothing to
// release afterwards.
YkrStatus ModelFile::ExportToXMLFile(const RW::ParamsExportXML& params, const UTF8String& path) const {
    return Call(YkrAsmModelFileExportToXMLFile, GetId(), DataOf(params), path.c_str(), nullptr, nullptr, nullptr);
}

YkrStatus ModelFile::ExportToXMLFile(const RW::ParamsExportXML& params, const UTF8String& path, UnsignedLongArray& ids,
                                     EntityArray& entities) const {
    // These start as zero and null so that they have defined values even if the call fails before
    // writing to them.
    std::uint32_t count = 0;
    std::uint32_t* rawIds = nullptr;
    YkrHandle* rawEntities = nullptr;
    const YkrStatus status =
        Call(YkrAsmModelFileExportToXMLFile, GetId(), DataOf(params), path.c_str(), &count, &rawIds, &rawEntities);
    // Ownership is taken before the status is looked at and before anything is copied, so both
    // arrays are released on failure too, or if a copy throws.
    const SystemBuffer<std::uint32_t> ownedIds(rawIds);
    const SystemBuffer<YkrHandle> ownedEntities(rawEntities);

    // After a failure the reported count is not relied on. If the call fails with a count of 3,
    // nothing is copied and both result lists are empty; on success the same count yields 3 ids
    // and 3 entities.
    if (status != YkrStatusSuccess)
        count = 0;
    // Both lists are built in locals first, so an exception during the second copy leaves the
    // caller's arrays as they were.
    UnsignedLongArray receivedIds;
    EntityArray receivedEntities;
    CopyElements(receivedIds, rawIds, count);
    CopyElements(receivedEntities, rawEntities, count);
    // Hands over the two pairs in one step, because ids and entities come from the same count and
    // belong together.
    HandOverTogether(receivedIds, ids, receivedEntities, entities);
    return status;
}

YkrStatus ModelFile::ExportToPrcStream(const RW::ParamsExportPrc& params, UTF8String& stream,
                                       RW::ParamsPrcWriteHelper& helper) const {
    // The cell is seeded with the helper's present handle before the call, so the SDK sees an
    // existing helper. The file export passes its cell on without doing so.
    return ReceiveEntity(helper, [&](YkrHandle* cell) {
        *cell = helper.GetId();
        char* bytes = nullptr;
        std::uint32_t length = 0;
        const YkrStatus status = Call(YkrAsmModelFileExportToPrcStream, GetId(), DataOf(params), &bytes, &length, cell);
        // Owns the SDK's bytes until the lambda ends, which is after they have been copied into
        // the stream.
        const SystemBuffer<char> owned(bytes);
        // The length is passed explicitly because the data is binary and may contain zero bytes,
        // at which a plain C string would end. The stream is assigned whatever the status: if no
        // bytes come back, it becomes empty and loses its earlier content.
        stream = bytes ? UTF8String(bytes, length) : UTF8String();
        return status;
    });
}

YkrStatus ModelFile::ExportToParasolidBuffer(const RW::ParamsExportParasolid& params, ChainedBuffer& buffer) const {
    // The result arrives as a chain of buffers and not as one block. The SDK fills in the head
    // pointer provided by ReceiveChain, which was given the caller's buffer wrapper to receive the
    // chain.
    return ReceiveChain(buffer, [&](YkrChainedBuffer_t** head) {
        return Call(YkrAsmModelFileExportToParasolidBuffer, GetId(), DataOf(params), head);
    });
}

// Follows the same route as the Parasolid buffer, with the ACIS parameters and entry point.
YkrStatus ModelFile::ExportToAcisBuffer(const RW::ParamsExportAcis& params, ChainedBuffer& buffer) const {
    return ReceiveChain(buffer, [&](YkrChainedBuffer_t** head) {
        return Call(YkrAsmModelFileExportToAcisBuffer, GetId(), DataOf(params), head);
    });
}

} // namespace Ykr::Asm
