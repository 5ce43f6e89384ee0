#pragma once

// Declares every class of the library, and names every array class.

#include <Ykr/Sdk/Core.h>

namespace Ykr {

/// What the raw SDK array behind an array of wrappers holds.
enum class ARRAY_UNDERLYING_MODE : std::uint8_t {
    Handles = 0,  ///< Entity handles.
    Records = 1,  ///< Structures, one after the other.
    Pointers = 2, ///< Pointers to separately allocated structures.
};

template <class Element, ARRAY_UNDERLYING_MODE Mode, class Count> class ArrayBuilder;
template <class Element> class PlainArray;

template <class Element, class Count = std::uint32_t>
using HandleArray = ArrayBuilder<Element, ARRAY_UNDERLYING_MODE::Handles, Count>;
template <class Element, class Count = std::uint32_t>
using RecordArray = ArrayBuilder<Element, ARRAY_UNDERLYING_MODE::Records, Count>;
template <class Element, class Count = std::uint32_t>
using PointerArray = ArrayBuilder<Element, ARRAY_UNDERLYING_MODE::Pointers, Count>;

class AbstractEntity;
class BoundingBox;
class ChainedBuffer;
class CharArray;
class CollisionGroup;
class CollisionParameter;
class CollisionResult;
class CompareOutput;
class CopyAndAdaptBrepModel;
class CopyAndAdaptBrepModelError;
class Domain;
class DynamicLibrary;
class ElementsByRefsetUg;
class Entity;
class Error;
class FaceUVPointInsideManager;
class FileContext;
class FileInformation;
class Font;
class FontKey;
class Graphics;
class Interval;
class MaterialAndVisualisationInfos;
class MultiPlanarSection;
class Parameterization;
class PhysicalProperties;
class PlanarSection;
class ProjectPointCloudManager;
class ProjectedPointCloud;
class PromotedBodyUg;
class SewOptions;
class Stream3DPDF;
class Thumbnail;
class TransfoRepresentationItem;
class TraverseOptions;
class UTF8String;
class UTF8StringArray;
class UTF8StringRef;
class UVParameterization;
class Variant;
class Vector2d;
class Vector3d;
class ViewMaterialAndVisualisationInfos;
class Visitor;

using BoolArray = PlainArray<signed char>;
using ByteArray = PlainArray<unsigned char>;
using CollisionResultArray = RecordArray<CollisionResult>;
using CopyAndAdaptBrepModelErrorArray = RecordArray<CopyAndAdaptBrepModelError>;
using DoubleArray = PlainArray<double>;
using ElementsByRefsetUgArray = RecordArray<ElementsByRefsetUg>;
using EntityArray = HandleArray<Entity>;
using EntityTypeArray = PlainArray<YkrEEntityType>;
using FileContextArray = PointerArray<FileContext>;
using LongArray = PlainArray<int>;
using MaterialAndVisualisationInfosArray = RecordArray<MaterialAndVisualisationInfos>;
using PromotedBodyUgArray = RecordArray<PromotedBodyUg>;
using Stream3DPDFArray = RecordArray<Stream3DPDF, std::int32_t>;
using TransfoRepresentationItemArray = RecordArray<TransfoRepresentationItem>;
using UnsignedLongArray = PlainArray<unsigned int>;
using Vector2dArray = RecordArray<Vector2d>;
using Vector3dArray = RecordArray<Vector3d>;
using ViewMaterialAndVisualisationInfosArray = RecordArray<ViewMaterialAndVisualisationInfos>;

} // namespace Ykr

namespace Ykr::Asm {
class AttachmentsInfosSLW;
class EntityFilterItem;
class Filter;
class Layer;
class LayerFilterItem;
class ModelFile;
class ModelFileConnector;
class PartDefinition;
class PartDefinitionConnector;
class ProductOccurrence;
class ProductOccurrenceCat;
class ProductOccurrenceConnector;
class ProductOccurrenceDataCV5;
class ProductOccurrenceDataInv;
class ProductOccurrenceDataJT;
class ProductOccurrenceDataProe;
class ProductOccurrenceDataSLW;
class ProductOccurrenceDataUg;

using AttachmentsInfosSLWArray = RecordArray<AttachmentsInfosSLW>;
using FilterArray = HandleArray<Filter>;
using LayerArray = RecordArray<Layer>;
using ProductOccurrenceArray = HandleArray<ProductOccurrence>;
} // namespace Ykr::Asm

namespace Ykr::Crv {
class Base;
class Blend02Boundary;
class Circle;
class Composite;
class CrossingPointIntersection;
class Ellipse;
class Equation;
class Helix;
class HelixPitchCst;
class HelixPitchVar;
class Hyperbola;
class Intersection;
class Line;
class Nurbs;
class Offset;
class OnSurf;
class Parabola;
class PolyLine;
class Transform;

using BaseArray = HandleArray<Base>;
using CrossingPointIntersectionArray = RecordArray<CrossingPointIntersection>;
} // namespace Ykr::Crv

namespace Ykr::Drawing {
class Block;
class BlockBasic;
class BlockOperator;
class ClipFrame;
class Curve;
class Entity;
class FilledArea;
class Model;
class Picture;
class Sheet;
class SheetFormat;
class Vertices;
class View;

using BlockArray = HandleArray<Block>;
using EntityArray = HandleArray<Entity>;
using ModelArray = HandleArray<Model>;
using SheetArray = HandleArray<Sheet>;
using ViewArray = HandleArray<View>;
} // namespace Ykr::Drawing

namespace Ykr::FRM {
class DoubleData;
class Feature;
class FeatureGeomEntities;
class FeatureLinkedItem;
class FeatureTree;
class FeatureType;
class IntegerData;
class Parameter;
class StringData;

using FeatureArray = HandleArray<Feature>;
using FeatureLinkedItemArray = HandleArray<FeatureLinkedItem>;
using FeatureTreeArray = HandleArray<FeatureTree>;
using ParameterArray = HandleArray<Parameter>;
} // namespace Ykr::FRM

namespace Ykr::Graph {
class AmbientLight;
class Camera;
class DirectionalLight;
class DottingPattern;
class HatchingPattern;
class HatchingPatternLine;
class Light;
class LinePattern;
class Material;
class Picture;
class PointLight;
class RgbColor;
class SceneDisplayParameters;
class SolidPattern;
class SpotLight;
class Style;
class TextureApplication;
class TextureDefinition;
class TextureTransformation;
class VPicturePattern;

using CameraArray = HandleArray<Camera>;
using HatchingPatternLineArray = RecordArray<HatchingPatternLine>;
using LightArray = HandleArray<Light>;
using SceneDisplayParametersArray = RecordArray<SceneDisplayParameters>;
} // namespace Ykr::Graph

namespace Ykr::HLR {
class Curve;
class Options;
class RepresentationItem;
class SectionFace;
class ViewPlane;

using CurveArray = RecordArray<Curve>;
using RepresentationItemArray = HandleArray<RepresentationItem>;
using SectionFaceArray = RecordArray<SectionFace>;
} // namespace Ykr::HLR

namespace Ykr::MD {
class FeatureControlFrame;
class LeaderDefinition;
class LeaderSymbol;
class MarkupLeaderStub;
class Position;
class Position2D;
class Position3D;
class PositionReference;
class SemanticFeatureControlFrame;
class TextPosition;
class TextProperties;
class Tolerance;
class ToleranceSize;
class ToleranceSizeValue;

using PositionArray = HandleArray<Position>;
using ToleranceArray = HandleArray<Tolerance>;
using ToleranceSizeValueArray = HandleArray<ToleranceSizeValue>;
} // namespace Ykr::MD

namespace Ykr::MD::Dim {
class CombinedToleranceFormat;
class ExtentionLine;
class Extremity;
class Foreshortened;
class Funnel;
class Line;
class LineSymbol;
class SecondPart;
class SimpleToleranceFormat;
class ToleranceFormat;
class Value;
class ValueFormat;
} // namespace Ykr::MD::Dim

namespace Ykr::MD::FCF {
class DraftingRow;
class DrawingRow;
class Indicator;
class ProjectedZone;
class Row;
class RowDatum;
class TolerancePerUnit;
class ToleranceValue;
class Value;

using IndicatorArray = HandleArray<Indicator>;
using RowArray = HandleArray<Row>;
} // namespace Ykr::MD::FCF

namespace Ykr::Markup {
class Balloon;
class Coordinate;
class Datum;
class Dimension;
class Fastener;
class GDT;
class LineWelding;
class Locator;
class MeasurementPoint;
class RichText;
class Roughness;
class SpotWelding;
class Text;
} // namespace Ykr::Markup

namespace Ykr::Math {
class Fct1D;
class Fct1DArctanCos;
class Fct1DCombination;
class Fct1DFraction;
class Fct1DPolynom;
class Fct1DTrigonometric;
class Fct3D;
class Fct3DLinear;
class Fct3DNonLinear;

using Fct1DArray = HandleArray<Fct1D>;
} // namespace Ykr::Math

namespace Ykr::Misc {
class Attribute;
class AttributeBasicUnit;
class AttributeUnit;
class CartesianTransformation;
class CascadedAttributes;
class EntityReference;
class GeneralTransformation;
class MaterialAnisotropic;
class MaterialFiber;
class MaterialHoneyComb;
class MaterialIsotropic;
class MaterialOrthotropic2D;
class MaterialOrthotropic3D;
class MaterialProperties;
class PKMapper;
class PhysicMaterial;
class ReferenceOnCsysItem;
class ReferenceOnTess;
class ReferenceOnTopology;
class SingleAttribute;
class Transformation;

using AttributeArray = HandleArray<Attribute>;
using AttributeBasicUnitArray = PointerArray<AttributeBasicUnit>;
using AttributeUnitArray = HandleArray<AttributeUnit>;
using EntityReferenceArray = HandleArray<EntityReference>;
using SingleAttributeArray = RecordArray<SingleAttribute>;
} // namespace Ykr::Misc

namespace Ykr::Misc::Markup {
class LinkedItem;

using LinkedItemArray = HandleArray<LinkedItem>;
} // namespace Ykr::Misc::Markup

namespace Ykr::Mkp {
class AnnotationEntity;
class AnnotationEntityConnector;
class AnnotationItem;
class AnnotationItemConnector;
class AnnotationReference;
class AnnotationReferenceConnector;
class AnnotationSet;
class AnnotationSetConnector;
class Definition;
class Leader;
class Markup;
class MarkupConnector;
class MarkupDatumConnector;
class MarkupDimensionConnector;
class MarkupGDTConnector;
class MarkupTessConnector;
class RTFField;
class RTFFields;
class View;
class ViewConnector;

using AnnotationEntityArray = HandleArray<AnnotationEntity>;
using LeaderArray = HandleArray<Leader>;
using MarkupArray = HandleArray<Markup>;
using ViewArray = HandleArray<View>;
} // namespace Ykr::Mkp

namespace Ykr::PDF {
class Action;
class ActionLaunchURL;
class ActionPauseAnimation;
class ActionResumeAnimation;
class ActionSetRenderingStyle;
class ActionSetView;
class ActionStartAnimation;
class Animation;
class Annot3D;
class Artwork3D;
class Button;
class CheckBox;
class DashPattern;
class DataFilter;
class DataRelationship;
class DataTable;
class DataTable3DViews;
class DigitalSignature;
class Document;
class DocumentInformation;
class DropDownList;
class Field;
class GraphicArc;
class GraphicBezierCurve;
class GraphicCompositePath;
class GraphicLine;
class GraphicRectangle;
class Image;
class Layer;
class Link;
class ListBox;
class MapIndex;
class ModelFileNodes;
class Node;
class NodeAttribute;
class NodeScene;
class NodesReferences;
class Page;
class RadioButton;
class Rect;
class RectD;
class RgbColor;
class ScrollTable;
class SectionDisplay;
class SnapshotOptions;
class Stream3D;
class Table;
class TargetEntitiesArray;
class TargetEntity;
class Text;
class TextField;
class View;
class ViewCarousel;
class ViewList;
class Widget;

using AnimationArray = HandleArray<Animation>;
using FieldArray = HandleArray<Field, std::int32_t>;
using GraphicArcArray = RecordArray<GraphicArc>;
using GraphicBezierCurveArray = RecordArray<GraphicBezierCurve>;
using GraphicLineArray = RecordArray<GraphicLine>;
using ImageArray = HandleArray<Image>;
using LayerArray = HandleArray<Layer>;
using MapIndexArray = RecordArray<MapIndex>;
using NodeArray = PointerArray<Node, std::int32_t>;
using NodeAttributeArray = PointerArray<NodeAttribute, std::int32_t>;
using NodesReferencesArray = RecordArray<NodesReferences, std::int32_t>;
using TargetEntityArray = HandleArray<TargetEntity>;
using ViewArray = HandleArray<View>;
} // namespace Ykr::PDF

namespace Ykr::PDF::Anim {
class Appearance;
class Camera;
class KeyFrame;
class Motion;
class Transformation;

using KeyFrameArray = HandleArray<KeyFrame>;
using MotionArray = HandleArray<Motion>;
} // namespace Ykr::PDF::Anim

namespace Ykr::PDF::Bom {
class ElementInfo;

using ElementInfoArray = RecordArray<ElementInfo, std::int32_t>;
} // namespace Ykr::PDF::Bom

namespace Ykr::RW {
class HtmlOffline;
class ParamsAssembly;
class ParamsCatiaV4;
class ParamsCatiaV5;
class ParamsExport3mf;
class ParamsExportAcis;
class ParamsExportFbx;
class ParamsExportHtml;
class ParamsExportIges;
class ParamsExportJT;
class ParamsExportObj;
class ParamsExportParasolid;
class ParamsExportPrc;
class ParamsExportStep;
class ParamsExportStl;
class ParamsExportU3D;
class ParamsExportVtz;
class ParamsExportXML;
class ParamsGeneral;
class ParamsIFC;
class ParamsIGES;
class ParamsIncrementalLoad;
class ParamsInventor;
class ParamsJT;
class ParamsLoad;
class ParamsMultiEntries;
class ParamsParasolid;
class ParamsPmi;
class ParamsPrcReadHelper;
class ParamsPrcWriteHelper;
class ParamsProE;
class ParamsRevit;
class ParamsRhino;
class ParamsSearchDir;
class ParamsSolidworks;
class ParamsSpecificLoad;
class ParamsStep;
class ParamsTessellation;
class ParamsTranslateToPkParts;
class ParamsUnigraphics;
class ValidationPropertiesThreshold;

using ParamsSearchDirArray = PointerArray<ParamsSearchDir>;
} // namespace Ykr::RW

namespace Ykr::Ri {
class BrepModel;
class BrepModelConnector;
class CoordinateSystem;
class Curve;
class CurveConnector;
class Direction;
class Plane;
class PointSet;
class PolyBrepModel;
class PolyBrepModelConnector;
class PolyWire;
class PolyWireConnector;
class RepresentationItem;
class RepresentationItemConnector;
class Set;
class SetConnector;

using BrepModelArray = HandleArray<BrepModel>;
using RepresentationItemArray = HandleArray<RepresentationItem>;
using SetArray = HandleArray<Set>;
} // namespace Ykr::Ri

namespace Ykr::Root {
class Base;
class BaseWithGraphics;

using BaseArray = HandleArray<Base>;
} // namespace Ykr::Root

namespace Ykr::Surf {
class Base;
class Blend01;
class Blend02;
class Blend03;
class Cone;
class Cylinder;
class Cylindrical;
class Extrusion;
class FromCurves;
class Nurbs;
class Offset;
class Pipe;
class Plane;
class Revolution;
class Ruled;
class Sphere;
class Torus;
class Transform;

using BaseArray = HandleArray<Base>;
using PlaneArray = HandleArray<Plane>;
} // namespace Ykr::Surf

namespace Ykr::Tess {
class Base;
class Face;
class FaceConnector;
class Markup;
class Tess3D;
class Tess3DConnector;
class Tess3DWire;
class Tess3DWireConnector;

using BaseArray = HandleArray<Base>;
using FaceArray = RecordArray<Face>;
} // namespace Ykr::Tess

namespace Ykr::Topo {
class Body;
class BrepData;
class BrepDataConnector;
class CoEdge;
class CoEdgeConnector;
class Connex;
class ConnexConnector;
class Context;
class Edge;
class EdgeConnector;
class Face;
class FaceConnector;
class Loop;
class LoopConnector;
class MultipleVertex;
class MultipleVertexConnector;
class Shell;
class ShellConnector;
class SingleWireBody;
class UniqueVertex;
class UniqueVertexConnector;
class Vertex;
class WireEdge;

using CoEdgeArray = HandleArray<CoEdge>;
using ConnexArray = HandleArray<Connex>;
using EdgeArray = HandleArray<Edge>;
using FaceArray = HandleArray<Face>;
using LoopArray = HandleArray<Loop>;
using ShellArray = HandleArray<Shell>;
} // namespace Ykr::Topo
