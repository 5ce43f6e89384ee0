#include <Ykr/PDF/Document.h>

#include <Ykr/Error.h>
#include <Ykr/PDF/DocumentInformation.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/RW/ParamsExportHtml.h>

#include "assembly/ParameterBindings.h"
#include "pdf/Bindings.h"

namespace Ykr::PDF {
namespace {

template <class Key>
YkrHandle LookUpInDocument(YkrStatus (*lookUp)(YkrHandle, Key, YkrHandle*), const Document& document, Key key) {
    YkrHandle found = nullptr;
    if (const YkrStatus status = Call(lookUp, document.GetId(), key, &found); status != YkrStatusSuccess)
        throw Error(status);
    return found;
}

} // namespace

YKR_DEFINE_ENTITY_MEMBERS(Document)

Document::Document() : d(NewNode(ClassInfo())) { StoreStatus(*this, Call(YkrPDFDocumentCreateEmpty, CellOf(*this))); }

Document::Document(const UTF8String& path) : d(NewNode(ClassInfo())) {
    StoreStatus(*this, Call(YkrPDFDocumentCreateFromPDFFile, path.c_str(), CellOf(*this)));
}

int Document::GetNumberPages() const {
    int count = -1;
    Call(YkrPDFDocumentGetNumberPages, GetId(), &count);
    return count;
}

Page Document::GetPage(int index) const { return Page(LookUpInDocument(YkrPDFDocumentGetPage, *this, index)); }

YkrStatus Document::RemovePages(int first, int second) {
    return Call(YkrPDFDocumentRemovePages, GetId(), first, second);
}

YkrStatus Document::AppendNewPage(const Page& page) {
    return Call(YkrPDFDocumentAppendNewPage2, GetId(), DataOf(page), CellOf(page));
}

YkrStatus Document::AppendPagesFromPDFFile(const UTF8String& path, signed char flag) {
    void* ignored = nullptr;
    return Call(YkrPDFDocumentAppendPageFromPDFFileEx, GetId(), path.c_str(), flag, &ignored);
}

YkrStatus Document::GetNumberLayers(int& count) { return Call(YkrPDFDocumentGetNumberLayers, GetId(), &count); }

Layer Document::GetLayer(int index) const { return Layer(LookUpInDocument(YkrPDFDocumentGetLayer, *this, index)); }

Layer Document::GetLayerByName(const UTF8String& name) const {
    return Layer(LookUpInDocument(YkrPDFDocumentGetLayerByName, *this, name.c_str()));
}

YkrStatus Document::SetLayersRBGroup(const LayerArray& layers) {
    return Call(YkrPDFDocumentSetLayersRBGroup, GetId(), layers.size(), ElementsOf(layers));
}

YkrStatus Document::SetInformation(const DocumentInformation& information) {
    return Call(YkrPDFDocumentSetInformation, GetId(), DataOf(information));
}

YkrStatus Document::SetCustomProperty(const UTF8String& key, const UTF8String& value) {
    return Call(YkrPDFDocumentSetCustomProperty, GetId(), key.c_str(), value.c_str());
}

YkrStatus Document::SetPasswordSecurity(const UTF8String& firstPassword, const UTF8String& secondPassword,
                                        unsigned int number, YkrPDFEEncryptContent content) {
    return Call(YkrPDFDocumentSetPasswordSecurity, GetId(), firstPassword.c_str(), secondPassword.c_str(), number,
                content);
}

YkrStatus Document::AddFileAttachment(const UTF8String& first, const UTF8String& second) {
    return Call(YkrPDFDocumentAddFileAttachment, GetId(), first.c_str(), second.c_str());
}

YkrStatus Document::AddImageAsIcon(const Image& image, const UTF8String& name) {
    return Call(YkrPDFDocumentAddImageAsIcon, GetId(), image.GetId(), name.c_str());
}

YkrStatus Document::EmbedFont(const UTF8String& first, const UTF8String& second, YkrPDFELanguage language) {
    return Call(YkrPDFDocumentEmbedFont, GetId(), first.c_str(), second.c_str(), language);
}

YkrStatus Document::AddJavascriptFromString(const UTF8String& first, const UTF8String& second) {
    return Call(YkrPDFDocumentAddJavascriptFromString, GetId(), first.c_str(), second.c_str());
}

YkrStatus Document::SetActionJavascript(YkrPDFEEventActionType event, const UTF8String& script) {
    return Call(YkrPDFDocumentSetActionJavascript, GetId(), event, script.c_str());
}

YkrStatus Document::Save(int number, const UTF8String& path) {
    return Call(YkrPDFDocumentSaveEx, GetId(), number, path.c_str());
}

YkrStatus Document::ExportToWebFormat(const RW::ParamsExportHtml& params, const UTF8String& first,
                                      const UTF8String& second, int number) {
    return Call(YkrPDFDocumentExportToWebFormat, GetId(), DataOf(params), first.c_str(), second.c_str(), number);
}

YkrStatus Document::ExportAsImage(int number, double value, YkrPDFEImageFormat format, const UTF8String& path,
                                  int& result) {
    return Call(YkrPDFDocumentExportAsImage, GetId(), number, value, format, path.c_str(), &result);
}

YkrStatus Document::Close() { return Call(YkrPDFDocumentClose, GetId()); }

} // namespace Ykr::PDF
