/*
 * Checks the PDF document, page, layer and drawing wrappers against the SDK entry points they
 * call. Two contract suites run shared tests over lists of value and entity classes, and
 * PdfDocumentTest covers what is particular to single calls: argument order, ownership, stored
 * status and copying. ArgumentsSeenBy turns the arguments of one SDK call into text, where #n is
 * the handle from FakeHandle(n), & a pointer whose target is not compared and null a null pointer.
 * Stub, StubStatus and Spy act for the lifetime of the object they return, so they are declared
 * ahead of the calls they concern.
 */
#include "support/Contract.h"

namespace Ykr::Test {
namespace {

// Value classes are paired with the structure they wrap and have no owner argument. The prefix
// PdfContent is used again for EntityContract below; GoogleTest allows that because the suites
// differ, but within one suite a prefix must be unique.
INSTANTIATE_TEST_SUITE_P(PdfContent, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<PDF::Rect, YkrPDFRectData>(),
                             ValueClass<PDF::RectD, YkrPDFRectDData>(),
                             ValueClass<PDF::RgbColor, YkrPDFRgbColorData>(),
                             ValueClass<PDF::DocumentInformation, YkrPDFDocumentInformationData>(),
                             ValueClass<PDF::DashPattern, YkrPDFDashPatternData>(),
                             ValueClass<PDF::GraphicLine, YkrPDFGraphicLineData>(),
                             ValueClass<PDF::GraphicArc, YkrPDFGraphicArcData>(),
                             ValueClass<PDF::GraphicBezierCurve, YkrPDFGraphicBezierCurveData>(),
                             ValueClass<PDF::GraphicRectangle, YkrPDFGraphicRectangleData>(),
                             ValueClass<PDF::GraphicCompositePath, YkrPDFGraphicCompositePathData>(),
                         }),
                         ClassName);

// The owned entries name PDF::Document as the owner, since such an object is bound to a document
// whose handle goes first into its create call, as the Text test below shows with "#1 & &". Page
// has no owner argument: it is local until AppendNewPage puts it into a document.
INSTANTIATE_TEST_SUITE_P(PdfContent, EntityContract,
                         testing::ValuesIn(std::vector{
                             NullHandleClass<PDF::Document>(),
                             EntityClass<PDF::Page, YkrPDFPageData2>(Kind::LocalOnly),
                             OwnedEntityClass<PDF::Text, YkrPDFTextDataEx, PDF::Document>(),
                             OwnedEntityClass<PDF::Image, YkrPDFImageData, PDF::Document>(),
                             OwnedEntityClass<PDF::Link, YkrPDFLinkData, PDF::Document>(),
                             OwnedEntityClass<PDF::Table, YkrPDFTableData, PDF::Document>(),
                             OwnedEntityClass<PDF::Layer, YkrPDFLayerData, PDF::Document>(Kind::Creatable),
                         }),
                         ClassName);

// Adds nothing to SdkTest. TEST_F takes the suite name from this class name, while set-up and
// tear-down stay those of the base.
class PdfDocumentTest : public SdkTest {};

TEST_F(PdfDocumentTest, ACharPointerIsAPathAndAFailureToOpenItIsStored) {
    // A writable array and a char* rather than a literal: the constructor must read such a pointer
    // as a path, not as a handle. If the handle constructor won, no file would be opened and the
    // text "in.pdf &" would never be seen.
    char path[] = "in.pdf";
    char* const argument = path;
    // A constructor returns nothing, so the lambda hands over the status that the new object keeps
    // from the opening call.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentCreateFromPDFFile>([&] { return PDF::Document(argument).GetStatus(); }),
              "in.pdf &");
    // Null is not a failed opening: the status stays success, and the missing document shows in
    // the page count of -1.
    EXPECT_EQ(PDF::Document(nullptr).GetStatus(), YkrStatusSuccess);
    EXPECT_EQ(PDF::Document(nullptr).GetNumberPages(), -1);
}

TEST_F(PdfDocumentTest, OnlyCloseClosesAndItKeepsTheHandle) {
    // The spy has to exist before the temporary document of the next statement, which is destroyed
    // at the end of that statement. A close from its destructor would be counted here, and the
    // handle taken from it would then be unusable below.
    const auto close = Spy<YkrPDFDocumentClose>();
    const YkrHandle handle = PDF::Document().GetId();
    EXPECT_EQ(close.Calls(), 0);
    EXPECT_FALSE(PDF::Document().HasOwnership());

    // The second wrapper is built on the bare handle. After Close its GetId still returns that
    // handle, so a non-null id does not tell that a document is open.
    PDF::Document document(handle);
    EXPECT_EQ(document.Close(), YkrStatusSuccess);
    EXPECT_EQ(document.GetId(), handle);
}

TEST_F(PdfDocumentTest, AnAppendedPageStandsForTheLatestAndNothingIsReadBack) {
    PDF::Document document;
    PDF::Page page;
    page.SetPageWidth(600);
    // One wrapper is appended twice and takes the handle of the page made last. After both calls
    // there are pages 0 and 1, and the wrapper has the same id as GetPage(1).
    ASSERT_EQ(document.AppendNewPage(page), YkrStatusSuccess);
    ASSERT_EQ(document.AppendNewPage(page), YkrStatusSuccess);

    EXPECT_EQ(document.GetNumberPages(), 2);
    EXPECT_EQ(document.GetPage(1).GetId(), page.GetId());
    // The width of 600 stays in the local wrapper. A page fetched by index starts from its own
    // default structure, hence 0, so callers cannot use GetPage to read back what they set.
    EXPECT_EQ(document.GetPage(1).GetPageWidth(), 0);
    // Two pages make 0 and 1 the valid indexes; 2 is the first one past the end and throws instead
    // of giving an empty page.
    EXPECT_EQ(ThrownStatus([&] { document.GetPage(2); }), StandIn::kInvalidArgument);
}

TEST_F(PdfDocumentTest, ACopyCarriesItsDocumentAndAssignmentKeepsTheTargets) {
    const PDF::Text original(PDF::Document(FakeHandle(1)));
    PDF::Text copy(original);
    PDF::Text assigned(PDF::Document(FakeHandle(2)));
    // Copy construction takes over the document of its source, but assignment leaves the target
    // bound to the one it was constructed with. So the copy commits into #1 and the assigned text
    // still into #2, although both got their content from the same original.
    assigned = original;
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFTextCreateEx>([&] { return copy.Commit(); }), "#1 & &");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFTextCreateEx>([&] { return assigned.Commit(); }), "#2 & &");
}

TEST_F(PdfDocumentTest, TheColorOfATextOrLinkHasNoSizeUntilItIsSet) {
    const PDF::Document document;
    PDF::Text text(document);
    // A nested colour starts with StructSize 0, which tells it apart from one that was set.
    // Setting even a default RgbColor stamps the size, 32. The rectangle inside GraphicRectangle
    // differs: its size of 40 is there from construction.
    EXPECT_EQ(Peek<YkrPDFLinkData>(PDF::Link(document)).Color.StructSize, 0);
    EXPECT_EQ(Peek<YkrPDFTextDataEx>(text).Color.StructSize, 0);
    text.SetColor(PDF::RgbColor());
    EXPECT_EQ(Peek<YkrPDFTextDataEx>(text).Color.StructSize, 32);
    EXPECT_EQ(Peek<YkrPDFGraphicRectangleData>(PDF::GraphicRectangle()).Rectangle.StructSize, 40);
}

TEST_F(PdfDocumentTest, LayersAreFoundFetchedAndGrouped) {
    PDF::Document document;
    PDF::Layer layer(document);
    layer.SetName("notes");
    // The flag goes in as -1 and is read as 1 from the fetched layer, so a caller should test it
    // for non-zero and not compare it with the value it set.
    layer.SetIsVisible(-1);
    ASSERT_EQ(layer.Commit(), YkrStatusSuccess);

    int count = 0;
    EXPECT_EQ(document.GetNumberLayers(count), YkrStatusSuccess);
    EXPECT_EQ(count, 1);
    // Both lookups return a layer that carries the committed values, by index and by name. A name
    // that no layer has raises the invalid-argument status as an exception, so there is no empty
    // layer to test for.
    EXPECT_EQ(document.GetLayer(0).GetName(), UTF8String("notes"));
    EXPECT_EQ(document.GetLayerByName("notes").GetIsVisible(), 1);
    EXPECT_EQ(ThrownStatus([&] { document.GetLayerByName("other"); }), StandIn::kInvalidArgument);

    std::vector<YkrHandle> group;
    // The handles are copied while the call runs, because the array belongs to the caller. The
    // pointer itself would say nothing reliable after the call.
    const auto stub = Stub<YkrPDFDocumentSetLayersRBGroup>([&](YkrHandle, std::uint32_t size, const YkrHandle* layers) {
        group.assign(layers, layers + size);
        return YkrStatusSuccess;
    });
    document.SetLayersRBGroup(ArrayOf<PDF::LayerArray>(layer));
    EXPECT_EQ(group, std::vector{layer.GetId()});
}

TEST_F(PdfDocumentTest, DocumentOperationsPassTheirArgumentsInOrder) {
    // The values in these calls are arbitrary but differ from one another, so that two swapped
    // arguments change the text: RemovePages(7, 8) must give "#1 7 8" and not "#1 8 7". Numbers
    // cast to enumerations serve the same end and need not name an enumerator.
    PDF::Document document(FakeHandle(1));
    const PDF::Image image(FakeHandle(2));
    int result = 0;
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentRemovePages>([&] { return document.RemovePages(7, 8); }), "#1 7 8");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentAppendPageFromPDFFileEx>(
                  [&] { return document.AppendPagesFromPDFFile("a", -3); }),
              "#1 a -3 &");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentSetCustomProperty>([&] { return document.SetCustomProperty("a", "b"); }),
              "#1 a b");
    // The null second password has to arrive as null. An empty text in its place would be another
    // value to the SDK and would change the expected "null".
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentSetPasswordSecurity>(
                  [&] { return document.SetPasswordSecurity("a", nullptr, 7, YkrPDFEEncryptContent{8}); }),
              "#1 a null 7 8");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentAddFileAttachment>([&] { return document.AddFileAttachment("a", "b"); }),
              "#1 a b");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentAddJavascriptFromString>(
                  [&] { return document.AddJavascriptFromString("a", "b"); }),
              "#1 a b");
    EXPECT_EQ(
        ArgumentsSeenBy<YkrPDFDocumentEmbedFont>([&] { return document.EmbedFont("a", "b", YkrPDFELanguage{7}); }),
        "#1 a b 7");
    // The two handles have the same type, so the compiler would accept them swapped; the numbers 1
    // and 2 show that the document comes before the image.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentAddImageAsIcon>([&] { return document.AddImageAsIcon(image, "a"); }),
              "#1 #2 a");
    // The last argument is a reference in C++ and reaches the SDK as a pointer to the caller's
    // variable, which the text shows as &.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentExportAsImage>(
                  [&] { return document.ExportAsImage(7, 0.5, YkrPDFEImageFormat{8}, "a", result); }),
              "#1 7 0.5 8 a &");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentSetActionJavascript>(
                  [&] { return document.SetActionJavascript(YkrPDFEEventActionType{7}, "a"); }),
              "#1 7 a");
}

TEST_F(PdfDocumentTest, ConversionsPassTheirArgumentsInOrder) {
    PDF::Document document(FakeHandle(1));
    const RW::ParamsExportHtml params;
    int result = 0;
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDocumentExportToWebFormat>(
                  [&] { return document.ExportToWebFormat(params, "a", "b", 7); }),
              "#1 & a b 7");
    // The static form has no document, so the input path takes the place of the handle; the rest
    // is in the same order as above.
    EXPECT_EQ(
        ArgumentsSeenBy<YkrConvertPDFToWebFormat>([&] { return ConvertPDF::ToWebFormat("in", params, "a", "b", 7); }),
        "in & a b 7");
    // Here the wrapper and the SDK differ in order: 0.5 is the third argument of ToImage but the
    // last one of the C function, after the result pointer. Passing the arguments straight through
    // would be wrong.
    EXPECT_EQ(ArgumentsSeenBy<YkrConvertPDFToImage>(
                  [&] { return ConvertPDF::ToImage("in", 7, 0.5, YkrPDFEImageFormat{8}, "a", result); }),
              "in 7 8 a & 0.5");
}

TEST_F(PdfDocumentTest, PageOperationsPassTheirArgumentsInOrder) {
    PDF::Page page(FakeHandle(1));
    PDF::Image image(FakeHandle(2));
    const PDF::Text text(FakeHandle(3));
    const PDF::Link link(FakeHandle(4));
    const PDF::Table table(FakeHandle(5));
    PDF::Layer layer(nullptr);
    {
        // Building a layer on a handle calls YkrPDFLayerGet, and 6 is a made-up handle, so the
        // fetch is set to fail. The layer keeps its handle all the same, as "#6" shows below. The
        // block ends the stub before the page calls start.
        const auto fetch = StubStatus<YkrPDFLayerGet>(kSdkFailure);
        layer = PDF::Layer(FakeHandle(6));
    }
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsertText>([&] { return page.InsertText(text, 7, 8); }), "#1 #3 7 8");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsertImage>([&] { return page.InsertImage(image, 7, 8); }), "#1 #2 7 8");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsertTable>([&] { return page.InsertTable(table, 7, 8); }), "#1 #5 7 8");
    // Text and table each have a second entry point for insertion into a layer. The layer goes
    // last, after the position, and the plain insertion functions are not involved.
    EXPECT_EQ(
        ArgumentsSeenBy<YkrPDFPageInsertTextAndSetLayer>([&] { return page.InsertTextInLayer(text, 7, 8, layer); }),
        "#1 #3 7 8 #6");
    EXPECT_EQ(
        ArgumentsSeenBy<YkrPDFPageInsertTableAndSetLayer>([&] { return page.InsertTableInLayer(table, 7, 8, layer); }),
        "#1 #5 7 8 #6");
    // Three handles in a row: page, table, then content. The numbers after them keep the order in
    // which the wrapper takes them.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsertTextInTable>([&] { return page.InsertTextInTable(table, text, 7, 8); }),
              "#1 #5 #3 7 8");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsertLinkInTable>([&] { return page.InsertLinkInTable(table, link, 7, 8); }),
              "#1 #5 #4 7 8");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldTextSetValue>([&] { return page.FieldTextSetValue("a", "b"); }), "#1 a b");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldButtonSetLabel>([&] { return page.FieldButtonSetLabel("a", "b"); }),
              "#1 a b");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldListAddItem>([&] { return page.FieldListAddItem("a", "b", "c"); }),
              "#1 a b c");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldSetVisibility>([&] { return page.FieldSetVisibility("a", -3); }),
              "#1 a -3");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldSetActionJavascript>(
                  [&] { return page.FieldSetActionJavascript("a", YkrPDFEEventActionType{7}, "b"); }),
              "#1 a 7 b");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsertLink>([&] { return page.InsertLink(link, PDF::Rect()); }), "#1 #4 &");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldButtonSetIcon>([&] { return page.FieldButtonSetIcon("a", image); }),
              "#1 a #2");
    // This variant takes no event type, unlike FieldSetActionJavascript above, so its text has
    // just the field name and the script after the page.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldSetActionJavascriptFromString>(
                  [&] { return page.FieldSetActionJavascriptFromString("a", "b"); }),
              "#1 a b");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageSetActionJavascript>(
                  [&] { return page.SetActionJavascript(YkrPDFEEventActionType{7}, "a"); }),
              "#1 7 a");
    // Setting the layer on the image and inserting the image into the layer end in the same SDK
    // call, with the image first in both cases.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFImageSetLayer>([&] { return image.SetLayer(layer); }), "#2 #6");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFImageSetLayer>([&] { return layer.InsertImage(image); }), "#2 #6");
}

TEST_F(PdfDocumentTest, ShapesAreDrawnFromTheirOwnStructures) {
    PDF::Page page(FakeHandle(1));
    const PDF::GraphicLine line;
    const PDF::GraphicArc arc;
    const PDF::GraphicBezierCurve curve;
    const PDF::GraphicRectangle rectangle;
    // The returned stub holds the shape pointer by value, because the parameter is gone once
    // expectDrawn returns; the page outlives the stubs and is held by reference. Comparing
    // addresses proves that the wrapper passes its own structure and not a copy. The failure value
    // lets the test see that the status comes back unchanged.
    const auto expectDrawn = [&](const void* shape) {
        return [&page, shape](YkrHandle drawnOn, const void* drawn) {
            EXPECT_EQ(drawnOn, page.GetId());
            EXPECT_EQ(drawn, shape);
            return kSdkFailure;
        };
    };
    const auto lines = Stub<YkrPDFPageDrawLine>(expectDrawn(&Peek<YkrPDFGraphicLineData>(line)));
    const auto arcs = Stub<YkrPDFPageDrawArc>(expectDrawn(&Peek<YkrPDFGraphicArcData>(arc)));
    const auto curves = Stub<YkrPDFPageDrawBezierCurve>(expectDrawn(&Peek<YkrPDFGraphicBezierCurveData>(curve)));
    const auto rectangles = Stub<YkrPDFPageDrawRectangle>(expectDrawn(&Peek<YkrPDFGraphicRectangleData>(rectangle)));
    EXPECT_EQ(page.DrawLine(line), kSdkFailure);
    EXPECT_EQ(page.DrawArc(arc), kSdkFailure);
    EXPECT_EQ(page.DrawBezierCurve(curve), kSdkFailure);
    EXPECT_EQ(page.DrawRectangle(rectangle), kSdkFailure);
    // Four calls in total: a wrapper that returned a failure of its own, without reaching the SDK,
    // would pass the status checks above but lower this sum.
    EXPECT_EQ(lines.Calls() + arcs.Calls() + curves.Calls() + rectangles.Calls(), 4);
}

TEST_F(PdfDocumentTest, APathKeepsItsSegmentsWhenTheirSourcesAreGone) {
    PDF::GraphicCompositePath path;
    {
        // The block destroys the pattern and both arrays before anything is read back. A path that
        // kept pointers into them would read freed memory in the checks after it.
        PDF::DashPattern pattern;
        pattern.GetDashes() = ArrayOf<DoubleArray>(3.0, 1.0);
        PDF::GraphicLineArray lines;
        lines.resize(2);
        lines[1].SetDashPattern(pattern);
        path.SetLines(lines);

        PDF::GraphicBezierCurveArray curves;
        curves.resize(1);
        curves[0].GetPoints() = ArrayOf<DoubleArray>(4.0, 5.0);
        path.SetCurves(curves);
    }
    EXPECT_EQ(ValuesIn(path.GetLines()[1].GetDashPattern().GetDashes()), (std::vector{3.0, 1.0}));
    EXPECT_EQ(ValuesIn(path.GetCurves()[0].GetPoints()), (std::vector{4.0, 5.0}));
    // Optional parts that were never set throw YkrStatusAbsent when read; they do not yield a
    // default object. HasDashPattern asks without throwing.
    EXPECT_EQ(ThrownStatus([&] { path.GetLines()[0].GetDashPattern(); }), YkrStatusAbsent);
    EXPECT_EQ(ThrownStatus([&] { path.GetFillColor(); }), YkrStatusAbsent);

    // Assigning an element replaces it as a whole: the source has no pattern, so the pattern of
    // the target must go and not linger.
    path.GetLines()[1] = path.GetLines()[0];
    EXPECT_FALSE(path.GetLines()[1].HasDashPattern());
}

} // namespace
} // namespace Ykr::Test
