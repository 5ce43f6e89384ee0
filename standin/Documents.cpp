// PDF documents with their pages, layers and static content. Saving writes a plain-text listing, not a PDF.

#include "Modules.h"
#include "Store.h"

#include <fstream>
#include <string>

namespace StandIn {
namespace {

struct PdfDocument {
    std::vector<YkrHandle> pages;
    std::vector<YkrHandle> layers;
    bool hasPassword = false; ///< The passwords themselves are not kept.
};

struct OpenPdfDocuments {
    std::map<YkrHandle, PdfDocument> documents;
    std::map<YkrHandle, std::vector<std::string>> pageContents;
};

/// Runs `action(PdfDocument&)` if the document is open.
template <class Action> YkrStatus WithPdfDocument(YkrHandle document, Action action) {
    if (const YkrStatus status = CheckEntity(document); status != YkrStatusSuccess)
        return status;
    auto& documents = SessionState<OpenPdfDocuments>().documents;
    const auto found = documents.find(document);
    return found == documents.end() ? kWrongType : action(found->second);
}

std::string QuotedPdfText(const char* text) { return '"' + std::string(text ? text : "") + '"'; }

YkrStatus CreatePdfDocument(YkrHandle* created) {
    if (!IsRunning())
        return kNotInitialized;
    *created = NewEntity(TypeOf<PdfDocument>());
    SessionState<OpenPdfDocuments>().documents[*created] = {};
    return YkrStatusSuccess;
}

YkrStatus ClosePdfDocument(YkrHandle document) {
    return WithPdfDocument(document, [&](const PdfDocument& open) {
        auto& state = SessionState<OpenPdfDocuments>();
        for (const YkrHandle page : open.pages)
            state.pageContents.erase(page);
        state.documents.erase(document);
        return YkrStatusSuccess;
    });
}

YkrStatus SecurePdfDocument(YkrHandle document, const char* firstPassword, const char* secondPassword,
                            unsigned int /*flags*/, YkrPDFEEncryptContent /*content*/) {
    return WithPdfDocument(document, [&](PdfDocument& open) {
        open.hasPassword = firstPassword || secondPassword;
        return YkrStatusSuccess;
    });
}

YkrStatus SavePdfListing(YkrHandle document, int /*flags*/, const char* path) {
    return WithPdfDocument(document, [&](const PdfDocument& open) {
        std::ofstream listing(path ? path : "");
        listing << "This is the stand-in's listing of a document, not a PDF file.\n";
        if (const auto* information = Find<YkrPDFDocumentInformationData>(document))
            listing << "title " << QuotedPdfText(information->Title) << '\n';
        if (open.hasPassword)
            listing << "protected\n";
        for (const YkrHandle layer : open.layers)
            listing << "layer " << QuotedPdfText(Find<YkrPDFLayerData>(layer)->Name) << '\n';
        for (const YkrHandle page : open.pages) {
            listing << "page\n";
            for (const std::string& content : SessionState<OpenPdfDocuments>().pageContents[page])
                listing << "  " << content << '\n';
        }
        return listing.flush() ? YkrStatusSuccess : kInvalidArgument;
    });
}

/// @name The pages and the layers of a document
/// @{
using PdfMembers = std::vector<YkrHandle> PdfDocument::*;

template <PdfMembers Members, class Data>
YkrStatus AppendPdfMember(YkrHandle document, const Data* data, YkrHandle* created) {
    return WithPdfDocument(document, [&](PdfDocument& open) {
        const YkrStatus status = Create(data, created);
        if (status == YkrStatusSuccess)
            (open.*Members).push_back(*created);
        return status;
    });
}

template <PdfMembers Members> YkrStatus CountPdfMembers(YkrHandle document, int* count) {
    return WithPdfDocument(document, [&](const PdfDocument& open) {
        *count = static_cast<int>((open.*Members).size());
        return YkrStatusSuccess;
    });
}

template <PdfMembers Members> YkrStatus GetPdfMember(YkrHandle document, int index, YkrHandle* member) {
    return WithPdfDocument(document, [&](const PdfDocument& open) {
        const auto position = static_cast<std::size_t>(index);
        if (position >= (open.*Members).size())
            return kInvalidArgument;
        *member = (open.*Members)[position];
        return YkrStatusSuccess;
    });
}

YkrStatus FindPdfLayer(YkrHandle document, const char* name, YkrHandle* found) {
    return WithPdfDocument(document, [&](const PdfDocument& open) {
        for (const YkrHandle layer : open.layers) {
            const char* const layerName = Find<YkrPDFLayerData>(layer)->Name;
            if (name && layerName && std::string_view(name) == layerName) {
                *found = layer;
                return YkrStatusSuccess;
            }
        }
        return kInvalidArgument;
    });
}
/// @}

/// @name The content of a page, as the lines that the listing shows for it
/// @{
std::string ListedAs(const YkrPDFTextDataEx& text) { return "text " + QuotedPdfText(text.Text); }
std::string ListedAs(const YkrPDFImageData& image) { return "image " + QuotedPdfText(image.FileName); }
std::string ListedAs(const YkrPDFLinkData& /*link*/) { return "link"; }
std::string ListedAs(const YkrPDFTableData& /*table*/) { return "table"; }
std::string ListedAs(const YkrPDF3DAnnotData& annotation) { return "3D annotation " + QuotedPdfText(annotation.Name); }
std::string ListedAs(const YkrPDF3DViewCarouselData& carousel) {
    return "view carousel of " + std::to_string(carousel.ButtonCount) + " buttons";
}
std::string ListedAs(const YkrPDFGraphicLineData& /*line*/) { return "line"; }
std::string ListedAs(const YkrPDFGraphicArcData& /*arc*/) { return "arc"; }
std::string ListedAs(const YkrPDFGraphicBezierCurveData& /*curve*/) { return "curve"; }
std::string ListedAs(const YkrPDFGraphicRectangleData& /*rectangle*/) { return "rectangle"; }
std::string ListedAs(const YkrPDFGraphicCompositePathData& path) {
    return "path of " + std::to_string(path.LineCount + path.ArcCount + path.CurveCount) + " segments";
}

template <class Data> YkrStatus PutOnPdfPage(YkrHandle page, const Data* content) {
    if (!Find<YkrPDFPageData2>(page))
        return kUnknownHandle;
    const YkrStatus status = CheckData(content);
    if (status == YkrStatusSuccess)
        ListOnPdfPage(page, ListedAs(*content));
    return status;
}

template <class Data, class... Placement>
YkrStatus InsertOnPdfPage(YkrHandle page, YkrHandle content, Placement... /*placement*/) {
    return PutOnPdfPage(page, Find<Data>(content));
}
/// @}

} // namespace

void ListOnPdfPage(YkrHandle page, std::string line) {
    SessionState<OpenPdfDocuments>().pageContents[page].push_back(std::move(line));
}

void ServeDocuments() {
    YkrPDFDocumentCreateEmpty = CreatePdfDocument;
    YkrPDFDocumentSetInformation = SetFacet<YkrPDFDocumentInformationData>;
    YkrPDFDocumentSetPasswordSecurity = SecurePdfDocument;
    YkrPDFDocumentSaveEx = SavePdfListing;
    YkrPDFDocumentClose = ClosePdfDocument;

    YkrPDFDocumentAppendNewPage2 = AppendPdfMember<&PdfDocument::pages>;
    YkrPDFDocumentGetNumberPages = CountPdfMembers<&PdfDocument::pages>;
    YkrPDFDocumentGetPage = GetPdfMember<&PdfDocument::pages>;

    // As with other content, any entity may own a layer; only a document lists it.
    YkrPDFLayerCreate = [](YkrHandle owner, const YkrPDFLayerData* data, YkrHandle* created) {
        return TypeOfEntity(owner) == TypeOf<PdfDocument>()
                   ? AppendPdfMember<&PdfDocument::layers>(owner, data, created)
                   : CreateIn(owner, data, created);
    };
    YkrPDFDocumentGetNumberLayers = CountPdfMembers<&PdfDocument::layers>;
    YkrPDFDocumentGetLayer = GetPdfMember<&PdfDocument::layers>;
    YkrPDFDocumentGetLayerByName = FindPdfLayer;

    Serve(YkrPDFLayerGet, YkrPDFTextCreateEx, YkrPDFImageCreate, YkrPDFLinkCreate, YkrPDFTableCreate);
    YkrPDFPageInsertText = InsertOnPdfPage<YkrPDFTextDataEx>;
    YkrPDFPageInsertTextAndSetLayer = InsertOnPdfPage<YkrPDFTextDataEx>;
    YkrPDFPageInsertImage = InsertOnPdfPage<YkrPDFImageData>;
    YkrPDFPageInsertLink = InsertOnPdfPage<YkrPDFLinkData>;
    YkrPDFPageInsertTable = InsertOnPdfPage<YkrPDFTableData>;
    YkrPDFPageInsertTableAndSetLayer = InsertOnPdfPage<YkrPDFTableData>;
    YkrPDFPageInsert3DAnnot = InsertOnPdfPage<YkrPDF3DAnnotData>;
    YkrPDFPageInsert3DViewCarousel = InsertOnPdfPage<YkrPDF3DViewCarouselData>;

    YkrPDFPageDrawLine = PutOnPdfPage;
    YkrPDFPageDrawArc = PutOnPdfPage;
    YkrPDFPageDrawBezierCurve = PutOnPdfPage;
    YkrPDFPageDrawRectangle = PutOnPdfPage;
    YkrPDFPageDrawCompositePath = PutOnPdfPage;
}

} // namespace StandIn
