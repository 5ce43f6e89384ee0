// Turns a model into a 3D PDF document: the model becomes a PRC stream, shown by an artwork with two views, in an
// annotation on a page that has a title and a button that switches to the second view.
//
//     make_3d_pdf [--sdk DIR] [FILE] OUTPUT
//
// Without --sdk it uses the stand-in SDK that was built beside it and, without a file, the stand-in's sample model.
// The stand-in writes a listing of the document, not a PDF file.

#include <Ykr/Ykr.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#ifndef YKR_STANDIN_DIR
#define YKR_STANDIN_DIR nullptr // Built apart from the project, without the stand-in: --sdk is needed.
#endif

namespace {

int Fail(const char* what, const char* detail, YkrStatus status) {
    std::fprintf(stderr, "make_3d_pdf: %s %s (status %d)\n", what, detail, status);
    return 1;
}

/// Runs each step while all before it succeeded, and keeps the first failure.
class Steps {
public:
    template <class Step> void Then(Step step) {
        if (status == YkrStatusSuccess)
            status = step();
    }
    YkrStatus Status() const { return status; }

private:
    YkrStatus status = YkrStatusSuccess;
};

Ykr::PDF::Rect RectAt(int left, int bottom, int right, int top) {
    Ykr::PDF::Rect rect;
    rect.SetLeft(left);
    rect.SetBottom(bottom);
    rect.SetRight(right);
    rect.SetTop(top);
    return rect;
}

/// A view of the whole model from the given side, with z up.
Ykr::PDF::View ViewFrom(const Ykr::PDF::Document& document, const char* name, double x, double y) {
    Ykr::PDF::View view(document);
    view.SetExternalName(name);
    view.GetPosition().SetX(x);
    view.GetPosition().SetY(y);
    view.GetUp().SetZ(1);
    view.SetZoom(1);
    return view;
}

/// Builds and saves the document on a started SDK; the status for `main`.
int Make(const char* path, const char* output, bool standIn) {
    using namespace Ykr;
    const Asm::ModelFile model = Asm::ModelFile::Load(path);
    // A load that ends with a warning still gives a model to show.
    if (!model.GetId())
        return Fail("cannot load", path, model.GetStatus());

    PDF::Document document;
    PDF::Page page;
    RW::ParamsPrcWriteHelper helper;
    PDF::Stream3D stream;
    Steps steps;
    steps.Then([&] { return document.GetStatus(); });
    steps.Then([&] { return document.AppendNewPage(page); });
    steps.Then([&] { return document.StreamCreateFromModelFileAsPRC(model, RW::ParamsExportPrc(), stream, helper); });

    // What is shown: the stream, from the front and from the side.
    PDF::Artwork3D artwork(document);
    artwork.SetStream(stream);
    PDF::View front = ViewFrom(document, "Front", 0, -10);
    PDF::View side = ViewFrom(document, "Side", 10, 0);
    steps.Then([&] { return artwork.Commit(); });
    for (PDF::View* const view : {&front, &side}) {
        steps.Then([&] { return view->Commit(); });
        steps.Then([&] { return artwork.AddView(*view); });
    }

    // How it is shown: an annotation under a title.
    PDF::Annot3D annotation(document);
    annotation.SetName(path);
    annotation.SetArtwork(artwork);
    annotation.SetShowToolbar(1);
    PDF::Text title(document);
    title.SetText(path);
    title.SetFontSize(24);
    steps.Then([&] { return annotation.Commit(); });
    steps.Then([&] { return page.Insert3DAnnot(annotation, RectAt(50, 150, 550, 650)); });
    steps.Then([&] { return title.Commit(); });
    steps.Then([&] { return page.InsertText(title, 50, 700); });

    // A button that switches the annotation to the side view.
    PDF::ActionSetView showSide;
    showSide.SetAnnot3D(annotation);
    showSide.SetViewName("Side");
    PDF::Button button(document);
    button.SetName("Side view");
    steps.Then([&] { return showSide.Commit(); });
    steps.Then([&] { return button.Commit(); });
    steps.Then([&] { return button.AddAction(showSide); });
    steps.Then([&] { return button.SetLabel("Side"); });
    steps.Then([&] { return page.InsertButton(button, RectAt(50, 100, 150, 130)); });
    if (steps.Status() != YkrStatusSuccess)
        return Fail("cannot build the document for", output, steps.Status());

    if (const YkrStatus status = document.Save(0, output); status != YkrStatusSuccess)
        return Fail("cannot save", output, status);
    document.Close();
    if (standIn)
        std::printf("Wrote %s: the stand-in's listing of the document, not a PDF file.\n", output);
    else
        std::printf("Wrote %s.\n", output);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool withSdk = !arguments.empty() && arguments[0] == "--sdk";
    const std::size_t firstFile = withSdk ? 2 : 0; // The files come after "--sdk DIR".
    const char* sdk = withSdk && arguments.size() > 1 ? arguments[1].c_str() : YKR_STANDIN_DIR;
    if (!sdk || arguments.size() < firstFile + 1 || arguments.size() > firstFile + 2) {
        std::fputs("usage: make_3d_pdf [--sdk DIR] [FILE] OUTPUT\n", stderr);
        return 2;
    }
    // "sample" is the one model that the stand-in knows.
    const bool withFile = arguments.size() == firstFile + 2;
    const std::string path = withFile ? arguments[firstFile] : "sample";
    const std::string& output = arguments.back();
    if (!withSdk)
        std::printf("Using the stand-in SDK in %s%s\n", sdk, withFile ? "" : ", and its sample model");

    if (Ykr::Load(sdk) != YkrStatusSuccess || Ykr::Initialize() != YkrStatusSuccess) {
        std::fprintf(stderr, "make_3d_pdf: cannot start the SDK in %s\n", sdk);
        Ykr::Unload();
        return 1;
    }
    const YkrStatus pdf = Ykr::InitializePDFLibAndResourceDirectory(sdk);
    const int status = pdf == YkrStatusSuccess ? Make(path.c_str(), output.c_str(), !withSdk)
                                               : Fail("cannot start the PDF library in", sdk, pdf);
    Ykr::Terminate();
    Ykr::Unload();
    return status;
}
