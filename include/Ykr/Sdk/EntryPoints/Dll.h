#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_DLL_ENTRY_POINTS(X) \
    X(YkrDllActivateXMLTrace, YkrStatus(YkrBool on)) \
    X(YkrDllInitialize, YkrStatus(std::int32_t major, std::int32_t minor)) \
    X(YkrDllTerminate, YkrStatus()) \
    X(YkrDllGetVersion, YkrStatus(std::int32_t* major, std::int32_t* minor)) \
    X(YkrDllIsInitialized, YkrStatus()) \
    X(YkrDllSetCallbacksMemory, YkrStatus(void* (*allocate)(std::size_t size), void (*release)(void* pointer))) \
    X(YkrDllSetCallbacksReport, YkrStatus(int (*message)(char* text), int (*warning)(char* code, char* text), int (*error)(char* code, char* text))) \
    X(YkrDllSetCallbackAPITrace, YkrStatus(void (*trace)(const char* firstText, unsigned int count, const char** texts, const char* lastText))) \
    X(YkrDllSetCallbacksProgress, YkrStatus(void (*first)(int value), void (*second)(int value), void (*third)(int value), void (*fourth)(), void (*fifth)(char* text), int* flag)) \
    X(YkrDllGetMemoryFunctions, YkrUnknownPrototype) \
    X(YkrDllGetReportFunctions, YkrUnknownPrototype) \
    X(YkrDllGetCallbacksProgress, YkrUnknownPrototype)
// clang-format on

YKR_DLL_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
