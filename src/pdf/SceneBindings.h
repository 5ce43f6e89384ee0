#pragma once

#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Sdk/EntryPoints/PDF.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::Detail {

template <> struct Binding<PDF::Stream3D> : HandleOnly {};
template <> struct Binding<Stream3DPDF> : Value<YkrStream3DPDFData> {};
template <> struct Binding<PDF::Artwork3D> : CreateOnly<YkrPDF3DArtworkData2, YkrPDF3DArtworkCreate2> {};
template <> struct Binding<PDF::Annot3D> : CreateOnly<YkrPDF3DAnnotData, YkrPDF3DAnnotCreate> {};
template <> struct Binding<PDF::View> : CreateOnly<YkrPDFViewData, YkrPDFViewCreate> {};
template <> struct Binding<PDF::SectionDisplay> : Value<YkrPDFSectionDisplayData> {};
template <> struct Binding<PDF::SnapshotOptions> : Value<YkrPDFSnapshotOptionsData> {};
template <> struct Binding<PDF::ViewCarousel> : CreateOnly<YkrPDF3DViewCarouselData, YkrPDF3DViewCarouselCreate> {};
template <> struct Binding<PDF::ViewList> : HandleOnly {};

template <> struct Binding<PDF::Animation> : CreateOnly<YkrPDFAnimationData, YkrPDFAnimationCreate> {};
template <> struct Binding<PDF::Anim::Motion> : CreateOnly<YkrPDFAnimMotionData2, YkrPDFAnimMotionCreate2> {};
template <> struct Binding<PDF::Anim::KeyFrame> : CreateOnly<YkrPDFAnimKeyFrameData, YkrPDFAnimKeyFrameCreate> {};
template <> struct Binding<PDF::Anim::Transformation> : Value<YkrPDFAnimTransformationData> {};
template <> struct Binding<PDF::Anim::Appearance> : Value<YkrPDFAnimAppearanceData> {};
template <> struct Binding<PDF::Anim::Camera> : Value<YkrPDFAnimCameraData> {};
template <> struct Binding<PDF::TargetEntity> : CreateOnly<YkrPDFTargetEntityData, YkrPDFTargetEntityCreate> {};

template <> struct Binding<PDF::DataTable3DViews> : LocalOnly<YkrPDFTable3DViewsData> {};
template <> struct Binding<PDF::DataFilter> : HandleOnly {};
template <> struct Binding<PDF::DataRelationship> : OwnedValue<YkrPDFDataRelationshipData> {};
template <> struct Binding<PDF::MapIndex> : Value<YkrPDFMapIndexData> {};
template <> struct Binding<PDF::ModelFileNodes> : Value<YkrPDFModelFileNodesData> {};
template <> struct Binding<PDF::Node> : Value<YkrPDFNodeData> {};
template <> struct Binding<PDF::NodeAttribute> : Value<YkrPDFNodeAttributeData> {};
template <> struct Binding<PDF::NodeScene> : HandleOnly {};
template <> struct Binding<PDF::Bom::ElementInfo> : Value<YkrPDFBomElementInfoData> {};
template <> struct Binding<PDF::NodesReferences> : Value<YkrPDF3DNodesReferencesData> {};

} // namespace Ykr::Detail
