#include <Ykr/PDF/Stream3D.h>

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/PDF/Document.h>
#include <Ykr/RW/ParamsExportPrc.h>
#include <Ykr/RW/ParamsExportU3D.h>
#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "assembly/ParameterBindings.h"
#include "pdf/SceneBindings.h"

namespace Ykr::PDF {
namespace {

/// Lets `create(YkrHandle*)` write into a null handle, and returns a stream on that handle with the status.
template <class Create> Stream3D NewStream(Create create) {
    YkrHandle handle = nullptr;
    const YkrStatus status = create(&handle);
    Stream3D stream(handle);
    StoreStatus(stream, status);
    return stream;
}

/// On success the new stream takes the place of `stream`; otherwise that stays as it was.
template <class Create> YkrStatus CreateInto(Stream3D& stream, Create create) {
    YkrHandle handle = nullptr;
    const YkrStatus status = create(&handle);
    if (status == YkrStatusSuccess)
        stream = Stream3D(handle);
    return status;
}

} // namespace

YKR_DEFINE_ENTITY(Stream3D)

Stream3D Stream3D::CreateFromFile(const Document& document, const UTF8String& path, signed char flag) {
    return NewStream([&](YkrHandle* created) {
        return Call(YkrPDF3DStreamCreateFromFile, document.GetId(), path.c_str(), flag, created);
    });
}

Stream3D Stream3D::CreateFromModelFileAsPrc(const Document& document, const Asm::ModelFile& modelFile,
                                            const RW::ParamsExportPrc& params, RW::ParamsPrcWriteHelper& helper) {
    return NewStream([&](YkrHandle* created) {
        return Call(YkrPDF3DStreamCreateFromModelFileAsPRC, document.GetId(), modelFile.GetId(), DataOf(params),
                    created, CellOf(helper));
    });
}

Stream3D Stream3D::CreateFromModelFileAsU3D(const Document& document, const Asm::ModelFile& modelFile,
                                            const RW::ParamsExportU3D& params) {
    return NewStream([&](YkrHandle* created) {
        return Call(YkrPDF3DStreamCreateFromModelFileAsU3D, document.GetId(), modelFile.GetId(), DataOf(params),
                    created);
    });
}

YkrStatus Document::StreamCreateFromModelFileAsPRC(const Asm::ModelFile& modelFile, const RW::ParamsExportPrc& params,
                                                   Stream3D& stream, RW::ParamsPrcWriteHelper& helper) {
    return CreateInto(stream, [&](YkrHandle* created) {
        return Call(YkrPDF3DStreamCreateFromModelFileAsPRC, GetId(), modelFile.GetId(), DataOf(params), created,
                    CellOf(helper));
    });
}

YkrStatus Document::StreamCreateFromModelFileAsU3D(const Asm::ModelFile& modelFile, const RW::ParamsExportU3D& params,
                                                   Stream3D& stream) {
    return CreateInto(stream, [&](YkrHandle* created) {
        return Call(YkrPDF3DStreamCreateFromModelFileAsU3D, GetId(), modelFile.GetId(), DataOf(params), created);
    });
}

YkrStatus Document::StreamCreateFromFile(const UTF8String& path, signed char flag, Stream3D& stream) {
    return CreateInto(stream, [&](YkrHandle* created) {
        return Call(YkrPDF3DStreamCreateFromFile, GetId(), path.c_str(), flag, created);
    });
}

} // namespace Ykr::PDF
