/*
 * Lays out the records for lines, arcs, Bezier curves, rectangles and paths composed of them. They
 * share one pattern: geometry first, then the line colour by value, then width and dash settings,
 * with a pointer to a dash pattern at the end. The closed shapes and curves add a fill colour by
 * pointer, so that it can be absent. A composite path holds arrays of line, arc and curve records
 * by value, which is why those structures must be declared before it is visited and why their
 * asserted sizes also matter as array strides.
 */
#pragma once

// The shapes that a PDF page draws.

#include <Ykr/Sdk/PDF.h>

struct YkrPDFDashPatternData {
    std::uint16_t StructSize = sizeof(YkrPDFDashPatternData);
    std::uint32_t DashCount{};
    double* Dashes{};
    double DashPhase{};
};
static_assert(sizeof(YkrPDFDashPatternData) == 24);
template <class Visitor> void VisitBuffers(YkrPDFDashPatternData& pattern, Visitor& visit) {
    // DashCount is the number of doubles in Dashes; DashPhase is a single value and is not
    // counted.
    visit.Arrays(pattern.DashCount, pattern.Dashes);
}

struct YkrPDFGraphicLineData {
    std::uint16_t StructSize = sizeof(YkrPDFGraphicLineData);
    double XStartPoint{};
    double YStartPoint{};
    double XEndPoint{};
    double YEndPoint{};
    YkrPDFRgbColorData LineColor;
    double Width{};
    double DashSize{};
    double GapSize{};
    // Starts as null and leads to a single pattern. DashSize and GapSize are independent fields of
    // the line and stay in place whether or not a pattern is attached.
    YkrPDFDashPatternData* DashPattern{};
};
static_assert(sizeof(YkrPDFGraphicLineData) == 104 && offsetof(YkrPDFGraphicLineData, Width) == 72);
template <class Visitor> void VisitBuffers(YkrPDFGraphicLineData& line, Visitor& visit) {
    visit.Optional(line.DashPattern);
}

struct YkrPDFGraphicArcData {
    std::uint16_t StructSize = sizeof(YkrPDFGraphicArcData);
    double XStartPoint{};
    double YStartPoint{};
    double XEndPoint{};
    double YEndPoint{};
    double XCenterPoint{};
    double YCenterPoint{};
    YkrPDFRgbColorData ArcColor;
    // A pointer, in contrast to ArcColor, which is held by value: the outline always has a colour
    // record, while null here leaves the arc without one for filling.
    YkrPDFRgbColorData* FillColor{};
    double Width{};
    double DashSize{};
    double GapSize{};
    YkrPDFDashPatternData* DashPattern{};
};
static_assert(sizeof(YkrPDFGraphicArcData) == 128 && offsetof(YkrPDFGraphicArcData, FillColor) == 88);
template <class Visitor> void VisitBuffers(YkrPDFGraphicArcData& arc, Visitor& visit) {
    visit.Optional(arc.FillColor);
    visit.Optional(arc.DashPattern);
}

struct YkrPDFGraphicBezierCurveData {
    std::uint16_t StructSize = sizeof(YkrPDFGraphicBezierCurveData);
    // Counts doubles and not points, since it is the length that is given for Points. Four points
    // with an x and a y each make a count of 8.
    std::uint32_t CoordinateCount{};
    double* Points{};
    YkrPDFRgbColorData CurveColor;
    YkrPDFRgbColorData* FillColor{};
    double Width{};
    double DashSize{};
    double GapSize{};
    YkrPDFDashPatternData* DashPattern{};
};
static_assert(sizeof(YkrPDFGraphicBezierCurveData) == 88 && offsetof(YkrPDFGraphicBezierCurveData, FillColor) == 48);
template <class Visitor> void VisitBuffers(YkrPDFGraphicBezierCurveData& curve, Visitor& visit) {
    visit.Arrays(curve.CoordinateCount, curve.Points);
    visit.Optional(curve.FillColor);
    visit.Optional(curve.DashPattern);
}

struct YkrPDFGraphicRectangleData {
    std::uint16_t StructSize = sizeof(YkrPDFGraphicRectangleData);
    YkrPDFRectDData Rectangle;
    YkrPDFRgbColorData LineColor;
    YkrPDFRgbColorData* FillColor{};
    double Width{};
    double DashSize{};
    double GapSize{};
    YkrPDFDashPatternData* DashPattern{};
};
static_assert(sizeof(YkrPDFGraphicRectangleData) == 120 && offsetof(YkrPDFGraphicRectangleData, FillColor) == 80);
template <class Visitor> void VisitBuffers(YkrPDFGraphicRectangleData& rectangle, Visitor& visit) {
    visit.Optional(rectangle.FillColor);
    visit.Optional(rectangle.DashPattern);
}

struct YkrPDFGraphicCompositePathData {
    std::uint16_t StructSize = sizeof(YkrPDFGraphicCompositePathData);
    // Keeps LineCount at 16. Without these 14 bytes the count would move up to 4, directly after
    // the size field and its padding, and the fields behind it would shift too.
    std::uint8_t Reserved[14]{};
    std::uint32_t LineCount{};
    YkrPDFGraphicLineData* Lines{};
    std::uint32_t ArcCount{};
    YkrPDFGraphicArcData* Arcs{};
    std::uint32_t CurveCount{};
    YkrPDFGraphicBezierCurveData* Curves{};
    YkrPDFRgbColorData PathColor;
    YkrPDFRgbColorData* FillColor{};
    double Width{};
    double DashSize{};
    double GapSize{};
    YkrPDFDashPatternData* DashPattern{};
};
static_assert(sizeof(YkrPDFGraphicCompositePathData) == 136 &&
              offsetof(YkrPDFGraphicCompositePathData, LineCount) == 16 &&
              offsetof(YkrPDFGraphicCompositePathData, FillColor) == 96);
template <class Visitor> void VisitBuffers(YkrPDFGraphicCompositePathData& path, Visitor& visit) {
    // The elements are whole records, so the second line starts at byte 104 of its array, the
    // second arc at 128 and the second curve at 88. They contain pointers of their own, which
    // their own overloads describe.
    visit.Arrays(path.LineCount, path.Lines);
    visit.Arrays(path.ArcCount, path.Arcs);
    visit.Arrays(path.CurveCount, path.Curves);
    visit.Optional(path.FillColor);
    visit.Optional(path.DashPattern);
}
