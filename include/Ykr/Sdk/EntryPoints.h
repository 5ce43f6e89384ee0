#pragma once

// The SDK's entry points. Each is an exported pointer with the name of the function, which Ykr::Load() binds.

#include <Ykr/Sdk/EntryPoints/Anim.h>
#include <Ykr/Sdk/EntryPoints/Asm.h>
#include <Ykr/Sdk/EntryPoints/Crv.h>
#include <Ykr/Sdk/EntryPoints/Dll.h>
#include <Ykr/Sdk/EntryPoints/Draw.h>
#include <Ykr/Sdk/EntryPoints/Drawing.h>
#include <Ykr/Sdk/EntryPoints/Entity.h>
#include <Ykr/Sdk/EntryPoints/FRM.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Sdk/EntryPoints/Global.h>
#include <Ykr/Sdk/EntryPoints/Graph.h>
#include <Ykr/Sdk/EntryPoints/Graphics.h>
#include <Ykr/Sdk/EntryPoints/HLR.h>
#include <Ykr/Sdk/EntryPoints/MD.h>
#include <Ykr/Sdk/EntryPoints/Markup.h>
#include <Ykr/Sdk/EntryPoints/Math.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>
#include <Ykr/Sdk/EntryPoints/Mkp.h>
#include <Ykr/Sdk/EntryPoints/PDF.h>
#include <Ykr/Sdk/EntryPoints/RW.h>
#include <Ykr/Sdk/EntryPoints/Ri.h>
#include <Ykr/Sdk/EntryPoints/Root.h>
#include <Ykr/Sdk/EntryPoints/Surf.h>
#include <Ykr/Sdk/EntryPoints/Tess.h>
#include <Ykr/Sdk/EntryPoints/Topo.h>

// clang-format off
/// Applies `X(name, prototype)` to every entry point, in the order in which they are bound.
#define YKR_ENTRY_POINTS(X) \
    YKR_ASM_ENTRY_POINTS(X) \
    YKR_RW_ENTRY_POINTS(X) \
    YKR_GENERAL_ENTRY_POINTS(X) \
    YKR_PDF_ENTRY_POINTS(X) \
    YKR_CRV_ENTRY_POINTS(X) \
    YKR_SURF_ENTRY_POINTS(X) \
    YKR_HLR_ENTRY_POINTS(X) \
    YKR_DLL_ENTRY_POINTS(X) \
    YKR_DRAW_ENTRY_POINTS(X) \
    YKR_DRAWING_ENTRY_POINTS(X) \
    YKR_FRM_ENTRY_POINTS(X) \
    YKR_GLOBAL_ENTRY_POINTS(X) \
    YKR_GRAPHICS_ENTRY_POINTS(X) \
    YKR_GRAPH_ENTRY_POINTS(X) \
    YKR_MISC_ENTRY_POINTS(X) \
    YKR_MKP_ENTRY_POINTS(X) \
    YKR_MD_ENTRY_POINTS(X) \
    YKR_MARKUP_ENTRY_POINTS(X) \
    YKR_MATH_ENTRY_POINTS(X) \
    YKR_RI_ENTRY_POINTS(X) \
    YKR_ENTITY_ENTRY_POINTS(X) \
    YKR_ROOT_ENTRY_POINTS(X) \
    YKR_TESS_ENTRY_POINTS(X) \
    YKR_TOPO_ENTRY_POINTS(X) \
    YKR_ANIM_ENTRY_POINTS(X)
// clang-format on
