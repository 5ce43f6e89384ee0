#pragma once

#include <Ykr/Sdk/RW.h>
#include <Ykr/Sdk/Ri.h>

// clang-format off
#define YKR_RI_ENTRY_POINTS(X) \
    X(YkrRiRepresentationItemGet, YkrGet<YkrRiRepresentationItemData>) \
    X(YkrRiRepresentationItemSet, YkrSet<YkrRiRepresentationItemData>) \
    X(YkrRiRepresentationItemDeepCopy, YkrStatus(YkrHandle item, YkrHandle* copy)) \
    X(YkrRiRepresentationItemComputeTessellation, YkrStatus(YkrHandle item, const YkrRWParamsTessellationData* parameters)) \
    X(YkrRiReleaseTessellation, YkrStatus(YkrHandle item)) \
    X(YkrRiRepresentationItemEditCoordinateSystem, YkrSet<YkrRiCoordinateSystemData>) \
    X(YkrRiSetGet, YkrGet<YkrRiSetData>) \
    X(YkrRiSetCreate, YkrCreate<YkrRiSetData>) \
    X(YkrRiSetEdit, YkrEdit<YkrRiSetData>) \
    X(YkrRiPointSetGet, YkrGet<YkrRiPointSetData>) \
    X(YkrRiPointSetCreate, YkrCreate<YkrRiPointSetData>) \
    X(YkrRiPointSetEdit, YkrEdit<YkrRiPointSetData>) \
    X(YkrRiDirectionGet, YkrGet<YkrRiDirectionData>) \
    X(YkrRiDirectionCreate, YkrCreate<YkrRiDirectionData>) \
    X(YkrRiDirectionEdit, YkrEdit<YkrRiDirectionData>) \
    X(YkrRiCoordinateSystemGet, YkrGet<YkrRiCoordinateSystemData>) \
    X(YkrRiCoordinateSystemCreate, YkrCreate<YkrRiCoordinateSystemData>) \
    X(YkrRiCoordinateSystemEdit, YkrEdit<YkrRiCoordinateSystemData>) \
    X(YkrRiCurveGet, YkrGet<YkrRiCurveData>) \
    X(YkrRiCurveCreate, YkrCreate<YkrRiCurveData>) \
    X(YkrRiCurveEdit, YkrEdit<YkrRiCurveData>) \
    X(YkrRiCurveSupportGet, YkrStatus(YkrHandle curve, YkrHandle* linkedItem)) \
    X(YkrRiPlaneGet, YkrGet<YkrRiPlaneData>) \
    X(YkrRiPlaneCreate, YkrCreate<YkrRiPlaneData>) \
    X(YkrRiPlaneEdit, YkrEdit<YkrRiPlaneData>) \
    X(YkrRiPlaneSupportGet, YkrStatus(YkrHandle plane, YkrHandle* linkedItem)) \
    X(YkrRiBrepModelGet, YkrGet<YkrRiBrepModelData>) \
    X(YkrRiBrepModelCreate, YkrCreate<YkrRiBrepModelData>) \
    X(YkrRiBrepModelEdit, YkrEdit<YkrRiBrepModelData>) \
    X(YkrRiPolyBrepModelGet, YkrGet<YkrRiPolyBrepModelData>) \
    X(YkrRiPolyBrepModelCreate, YkrCreate<YkrRiPolyBrepModelData>) \
    X(YkrRiPolyBrepModelEdit, YkrEdit<YkrRiPolyBrepModelData>) \
    X(YkrRiPolyWireGet, YkrUnknownPrototype) \
    X(YkrRiPolyWireCreate, YkrUnknownPrototype) \
    X(YkrRiSetInsertRepresentationItem, YkrUnknownPrototype) \
    X(YkrRiPointSetInsertPoint, YkrUnknownPrototype) \
    X(YkrRiSetParsedData, YkrUnknownPrototype) \
    X(YkrRiGetParsedData, YkrUnknownPrototype)
// clang-format on

YKR_RI_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
