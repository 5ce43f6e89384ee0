#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_RI_ENTRY_POINTS(X) \
    X(YkrRiRepresentationItemGet, YkrUnknownPrototype) \
    X(YkrRiRepresentationItemSet, YkrUnknownPrototype) \
    X(YkrRiRepresentationItemDeepCopy, YkrUnknownPrototype) \
    X(YkrRiRepresentationItemComputeTessellation, YkrUnknownPrototype) \
    X(YkrRiReleaseTessellation, YkrUnknownPrototype) \
    X(YkrRiRepresentationItemEditCoordinateSystem, YkrUnknownPrototype) \
    X(YkrRiSetGet, YkrUnknownPrototype) \
    X(YkrRiSetCreate, YkrUnknownPrototype) \
    X(YkrRiSetEdit, YkrUnknownPrototype) \
    X(YkrRiPointSetGet, YkrUnknownPrototype) \
    X(YkrRiPointSetCreate, YkrUnknownPrototype) \
    X(YkrRiPointSetEdit, YkrUnknownPrototype) \
    X(YkrRiDirectionGet, YkrUnknownPrototype) \
    X(YkrRiDirectionCreate, YkrUnknownPrototype) \
    X(YkrRiDirectionEdit, YkrUnknownPrototype) \
    X(YkrRiCoordinateSystemGet, YkrUnknownPrototype) \
    X(YkrRiCoordinateSystemCreate, YkrUnknownPrototype) \
    X(YkrRiCoordinateSystemEdit, YkrUnknownPrototype) \
    X(YkrRiCurveGet, YkrUnknownPrototype) \
    X(YkrRiCurveCreate, YkrUnknownPrototype) \
    X(YkrRiCurveEdit, YkrUnknownPrototype) \
    X(YkrRiCurveSupportGet, YkrUnknownPrototype) \
    X(YkrRiPlaneGet, YkrUnknownPrototype) \
    X(YkrRiPlaneCreate, YkrUnknownPrototype) \
    X(YkrRiPlaneEdit, YkrUnknownPrototype) \
    X(YkrRiPlaneSupportGet, YkrUnknownPrototype) \
    X(YkrRiBrepModelGet, YkrUnknownPrototype) \
    X(YkrRiBrepModelCreate, YkrUnknownPrototype) \
    X(YkrRiBrepModelEdit, YkrUnknownPrototype) \
    X(YkrRiPolyBrepModelGet, YkrUnknownPrototype) \
    X(YkrRiPolyBrepModelCreate, YkrUnknownPrototype) \
    X(YkrRiPolyBrepModelEdit, YkrUnknownPrototype) \
    X(YkrRiPolyWireGet, YkrUnknownPrototype) \
    X(YkrRiPolyWireCreate, YkrUnknownPrototype) \
    X(YkrRiSetInsertRepresentationItem, YkrUnknownPrototype) \
    X(YkrRiPointSetInsertPoint, YkrUnknownPrototype) \
    X(YkrRiSetParsedData, YkrUnknownPrototype) \
    X(YkrRiGetParsedData, YkrUnknownPrototype)
// clang-format on

YKR_RI_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
