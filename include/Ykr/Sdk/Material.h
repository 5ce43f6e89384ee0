/*
 * Lays out the records that carry material data: one structure for each kind of mechanical law, a
 * union that holds one of them, the properties that wrap the union, and the records that attach
 * materials and placements to paths in an assembly tree. A structure without buffers is marked
 * with YkrIsPlain; the others have a VisitBuffers overload that hands their counts and pointers to
 * a visitor. The two must stay in step with the fields, because a pointer that VisitBuffers does
 * not name is invisible to the visitor. The static assertions pin the layout, which assumes 8-byte
 * pointers.
 */
#pragma once

#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/Transformation.h>

/// Which member of a YkrMiscMaterialLaw is in use. The values are the SDK's.
enum YkrMaterialPhysicType : std::int32_t {};

struct YkrMiscMaterialIsotropicData {
    // The initialiser stores the size of the structure itself, here 40, as soon as an object is
    // created. Clearing an object with memset would wipe it to 0, so reset one by assigning a
    // fresh value instead.
    std::uint16_t StructSize = sizeof(YkrMiscMaterialIsotropicData);
    double YoungModulus{};
    double PoissonRatio{};
    double ShearModulus{};
    double ThermalExpansion{};
};
// The 2-byte size field is followed by 6 bytes of padding, because a double is aligned to 8. The
// four doubles then give 8 + 4 * 8 = 40. Adding, removing or narrowing a field changes the sum and
// stops the build here.
static_assert(sizeof(YkrMiscMaterialIsotropicData) == 40);
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialIsotropicData> = true;

struct YkrMiscMaterialOrthotropic2DData {
    std::uint16_t StructSize = sizeof(YkrMiscMaterialOrthotropic2DData);
    double YoungModulus_X{};
    double YoungModulus_Y{};
    double PoissonRatio_XY{};
    double ShearModulus_XY{};
    double ShearModulus_XZ{};
    double ShearModulus_YZ{};
    double TensileStressLimit_X{};
    double CompressiveStressLimit_X{};
    double TensileStressLimit_Y{};
    double CompressiveStressLimit_Y{};
    double ThermalExpansion_X{};
    double ThermalExpansion_Y{};
    double TensileStrainLimit_X{};
    double CompressiveStrainLimit_X{};
    double TensileStrainLimit_Y{};
    double CompressiveStrainLimit_Y{};
    double ShearStressLimit_XY{};
};
static_assert(sizeof(YkrMiscMaterialOrthotropic2DData) == 144);
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialOrthotropic2DData> = true;

struct YkrMiscMaterialOrthotropic3DData {
    std::uint16_t StructSize = sizeof(YkrMiscMaterialOrthotropic3DData);
    double YoungModulus_X{};
    double YoungModulus_Y{};
    double YoungModulus_Z{};
    double PoissonRatio_XY{};
    double PoissonRatio_XZ{};
    double PoissonRatio_YZ{};
    double ShearModulus_XY{};
    double ShearModulus_XZ{};
    double ShearModulus_YZ{};
    double ThermalExpansion_X{};
    double ThermalExpansion_Y{};
    double ThermalExpansion_Z{};
    double TensileStressLimit_X{};
    double CompressiveStressLimit_X{};
    double TensileStressLimit_Y{};
    double CompressiveStressLimit_Y{};
    double ShearStressLimit_XY{};
    double ShearStressLimit_XZ{};
    double ShearStressLimit_YZ{};
};
static_assert(sizeof(YkrMiscMaterialOrthotropic3DData) == 160);
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialOrthotropic3DData> = true;

struct YkrMiscMaterialAnisotropicData {
    std::uint16_t StructSize = sizeof(YkrMiscMaterialAnisotropicData);
    double ShearModulus_XX{};
    double ShearModulus_XY{};
    double ShearModulus_XZ{};
    double ShearModulus_YY{};
    double ShearModulus_YZ{};
    double ShearModulus_ZZ{};
    double ThermalExpansion_X{};
    double ThermalExpansion_Y{};
    double ThermalExpansion_Z{};
    double TensileStressLimit{};
    double CompressiveStressLimit{};
    double ShearStressLimit{};
};
static_assert(sizeof(YkrMiscMaterialAnisotropicData) == 104);
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialAnisotropicData> = true;

struct YkrMiscMaterialFiberData {
    std::uint16_t StructSize = sizeof(YkrMiscMaterialFiberData);
    double YoungModulus_X{};
    double YoungModulus_Y{};
    double PoissonRatio_XY{};
    double ShearModulus_XY{};
    double ShearModulus_YZ{};
    double ThermalExpansion_X{};
    double ThermalExpansion_Y{};
    double TensileStressLimit_X{};
    double CompressiveStressLimit_X{};
    double TensileStressLimit_Y{};
    double CompressiveStressLimit_Y{};
    double ShearStressLimit_XY{};
    double ShearStressLimit_YZ{};
};
static_assert(sizeof(YkrMiscMaterialFiberData) == 112);
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialFiberData> = true;

struct YkrMiscMaterialHoneyCombData {
    std::uint16_t StructSize = sizeof(YkrMiscMaterialHoneyCombData);
    double YoungModulus{};
    double ShearModulus_XZ{};
    double ShearModulus_YZ{};
    double ShearStressLimit_XZ{};
    double ShearStressLimit_YZ{};
    double ThermalExpansion{};
};
static_assert(sizeof(YkrMiscMaterialHoneyCombData) == 56);
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialHoneyCombData> = true;

/// One law of any kind. It starts as the largest, so that every byte is initialised.
union YkrMiscMaterialLaw {
    // A new union holds this member, so its size field reads 160. To store another kind, assign a
    // whole structure, as in `Law.Isotropic = YkrMiscMaterialIsotropicData{}`, which sets the size
    // field to 40; writing only YoungModulus would leave 160 there. The members all begin with the
    // same 16-bit field, so StructSize can be read through whichever one is at hand.
    YkrMiscMaterialOrthotropic3DData Orthotropic3D{};
    YkrMiscMaterialIsotropicData Isotropic;
    YkrMiscMaterialOrthotropic2DData Orthotropic2D;
    YkrMiscMaterialAnisotropicData Anisotropic;
    YkrMiscMaterialFiberData Fiber;
    YkrMiscMaterialHoneyCombData HoneyComb;
};

struct YkrMiscMaterialPropertiesData {
    std::uint16_t StructSize = sizeof(YkrMiscMaterialPropertiesData);
    double Density{};
    char* MaterialName{};
    // Nothing ties this to the law below: whoever fills the structure must set both so that they
    // agree. It starts at 0 while the law starts as Orthotropic3D.
    YkrMaterialPhysicType PhysicType{};
    YkrMiscMaterialLaw Law{};
};
static_assert(sizeof(YkrMiscMaterialPropertiesData) == 192);
// The enumeration ends at byte 28 and the doubles in the union push the law to 32; with its
// largest member of 160 bytes the total is 192. A law larger than that would change the size of
// this structure too.
static_assert(offsetof(YkrMiscMaterialPropertiesData, Law) == 32);
// An explicit specialisation has to be declared before the first use that would instantiate the
// general template, so keep it next to the types and ahead of code that copies them.
template <> inline constexpr bool YkrIsPlain<YkrMiscMaterialLaw> = true;
/// A move swaps the name and the scalars, and copies the law from the source, which keeps its own.
template <class Visitor> void VisitBuffers(YkrMiscMaterialPropertiesData& data, Visitor& visit) {
    visit.Texts(data.MaterialName);
    visit.Embedded(data.Law);
}

struct YkrMiscPhysicMaterialData {
    std::uint16_t StructSize = sizeof(YkrMiscPhysicMaterialData);
    double Density{};
};
static_assert(sizeof(YkrMiscPhysicMaterialData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrMiscPhysicMaterialData> = true;

/// It has no size field.
struct YkrMaterialAndVisualisationInfos {
    std::uint32_t PathInAssemblyTreeSize{};
    // An array of strings, one for each step of the path, with its length in
    // PathInAssemblyTreeSize. An empty path is a count of 0, which is also the initial state.
    char** PathInAssemblyTree{};
    YkrGraphMaterialData* Material{};
    YkrMiscCartesianTransformationData* Transform{};
    YkrBool IsSuppressed{};
    std::uint16_t Layer{};
    std::uint16_t Behaviour{};
    char Type{};
};
static_assert(sizeof(YkrMaterialAndVisualisationInfos) == 40);
// The size alone would miss some changes: with an 8-bit Layer, Type would move to 36 and the
// structure would still take 40 bytes.
static_assert(offsetof(YkrMaterialAndVisualisationInfos, Type) == 38);
template <class Visitor> void VisitBuffers(YkrMaterialAndVisualisationInfos& data, Visitor& visit) {
    visit.Arrays(data.PathInAssemblyTreeSize, data.PathInAssemblyTree);
    // Both pointers start null and lead to at most one structure each, so they go through Optional
    // rather than Arrays and need no count.
    visit.Optional(data.Material, data.Transform);
}

/// It has no size field.
struct YkrViewMaterialAndVisualisationInfos {
    std::uint32_t ViewIndex{};
    std::uint32_t MaterialAndVisualisationSetupSize{};
    // The elements own a path and two optional structures in turn, so this is an array of
    // structures with buffers, not a flat block.
    YkrMaterialAndVisualisationInfos* MaterialAndVisualisationSetup{};
};
static_assert(sizeof(YkrViewMaterialAndVisualisationInfos) == 16);
template <class Visitor> void VisitBuffers(YkrViewMaterialAndVisualisationInfos& data, Visitor& visit) {
    visit.Arrays(data.MaterialAndVisualisationSetupSize, data.MaterialAndVisualisationSetup);
}
