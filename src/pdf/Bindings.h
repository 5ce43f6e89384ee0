#pragma once

#include <Ykr/Sdk/EntryPoints/PDF.h>

#include "runtime/Bindings.h"

namespace Ykr::Detail {

template <> struct Binding<PDF::Rect> : Value<YkrPDFRectData> {};
template <> struct Binding<PDF::RectD> : Value<YkrPDFRectDData> {};
template <> struct Binding<PDF::RgbColor> : Value<YkrPDFRgbColorData> {};

template <> struct Binding<PDF::Document> : HandleOnly {};
template <> struct Binding<PDF::DocumentInformation> : Value<YkrPDFDocumentInformationData> {};
template <> struct Binding<PDF::Page> : LocalOnly<YkrPDFPageData2> {};

template <> struct Binding<PDF::Image> : CreateOnly<YkrPDFImageData, YkrPDFImageCreate> {};
template <> struct Binding<PDF::Layer> : Creatable<YkrPDFLayerData, YkrPDFLayerGet, YkrPDFLayerCreate> {};
template <> struct Binding<PDF::Link> : CreateOnly<YkrPDFLinkData, YkrPDFLinkCreate> {};
template <> struct Binding<PDF::Table> : CreateOnly<YkrPDFTableData, YkrPDFTableCreate> {};
template <> struct Binding<PDF::Text> : CreateOnly<YkrPDFTextDataEx, YkrPDFTextCreateEx> {};

template <> struct Binding<PDF::DashPattern> : Value<YkrPDFDashPatternData> {};
template <> struct Binding<PDF::GraphicArc> : Value<YkrPDFGraphicArcData> {};
template <> struct Binding<PDF::GraphicBezierCurve> : Value<YkrPDFGraphicBezierCurveData> {};
template <> struct Binding<PDF::GraphicCompositePath> : Value<YkrPDFGraphicCompositePathData> {};
template <> struct Binding<PDF::GraphicLine> : Value<YkrPDFGraphicLineData> {};
template <> struct Binding<PDF::GraphicRectangle> : Value<YkrPDFGraphicRectangleData> {};

} // namespace Ykr::Detail
