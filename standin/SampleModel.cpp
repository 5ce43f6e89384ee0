// The one model that the stand-in's loaders serve; StandIn.h describes it.

#include "SampleModel.h"

#include "Features.h"
#include "Store.h"

#include <array>
#include <string>

namespace StandIn {
namespace {

/// A corner of the unit cube: bits 0, 1 and 2 are its x, y and z. The three single bits also stand for the axes.
using Corner = std::uint32_t;
// A corner is also an index, from 0 to 7, into the builder's vertices and into the point list of
// the tessellation, so the loops over the corners must run in this order.
constexpr Corner kCornerCount = 8;
constexpr Corner kAxisX = 1, kAxisY = 2, kAxisZ = 4;

/// The side of the cube that spans two axes from a corner; `u` crossed with `v` points outward.
struct CubeSide {
    // `u` and `v` are two different axis bits, and `origin` has neither of them set; otherwise the
    // ORs below would not give four distinct corners.
    Corner origin, u, v;

    /// Counter-clockwise, seen from outside.
    std::array<Corner, 4> Corners() const { return {origin, origin | u, origin | u | v, origin | v}; }
};

// The index of a side matters: AddSideIndexes picks the layout by it. As an example, side 0 has
// the corners 0, 4, 6, 2, and z crossed with y gives -x, which points out of the cube at x = 0.
constexpr CubeSide kCubeSides[] = {{0, kAxisZ, kAxisY},      {kAxisX, kAxisY, kAxisZ}, {0, kAxisX, kAxisZ},
                                   {kAxisY, kAxisZ, kAxisX}, {0, kAxisY, kAxisX},      {kAxisZ, kAxisX, kAxisY}};

// Serves for directions too: a single axis bit gives the unit vector of that axis, and all three
// bits give (1, 1, 1).
YkrVector3dData PointAt(Corner corner) {
    YkrVector3dData point;
    point.X = (corner & kAxisX) != 0 ? 1 : 0;
    point.Y = (corner & kAxisY) != 0 ? 1 : 0;
    point.Z = (corner & kAxisZ) != 0 ? 1 : 0;
    return point;
}

// The origin is a corner, but the two axes are single axis bits that become unit vectors. The
// scale of (1, 1, 1) leaves lengths as they are.
YkrMiscCartesianTransformationData FrameAt(Corner origin, Corner xAxis, Corner yAxis) {
    YkrMiscCartesianTransformationData frame;
    frame.Origin = PointAt(origin);
    frame.XVector = PointAt(xAxis);
    frame.YVector = PointAt(yAxis);
    frame.Scale = PointAt(kAxisX | kAxisY | kAxisZ);
    return frame;
}

// Sets only the far corner; Min keeps the default of the structure.
YkrBoundingBoxData CubeBounds() {
    YkrBoundingBoxData box;
    box.Max = PointAt(kAxisX | kAxisY | kAxisZ);
    return box;
}

template <class List> std::uint32_t LengthOf(const List& list) { return static_cast<std::uint32_t>(list.size()); }

// `base` points into the parameters, which end with this call, so Put must be done with them when
// it returns. Without an attribute, the count and the list keep their defaults.
YkrHandle Named(YkrHandle entity, std::string name, YkrHandle attribute = nullptr) {
    YkrRootBaseData base;
    base.Name = name.data();
    if (attribute) {
        base.AttributesSize = 1;
        base.Attributes = &attribute;
    }
    Put(entity, base);
    return entity;
}

/// Builds the B-rep of the cube, in which the faces share their edges and the edges their vertices.
class CubeBuilder {
public:
    // Works from the bottom up, because each structure holds the handles of its parts: vertices,
    // then faces with their edges, then shell, connex and B-rep. The vertices must all exist
    // before the first face, as AddEdge looks them up.
    YkrHandle Build() {
        for (Corner corner = 0; corner < kCornerCount; ++corner) {
            YkrTopoUniqueVertexData vertex;
            vertex.Point = PointAt(corner);
            vertices[corner] = Add(vertex);
        }

        std::vector<YkrHandle> faces;
        for (const CubeSide& side : kCubeSides)
            faces.push_back(AddFace(side));
        // One entry for each face. All are 1 because every entry of kCubeSides already has its
        // normal pointing outward.
        std::vector<std::uint8_t> orientations(faces.size(), 1);

        YkrTopoShellData shellData;
        shellData.Closed = 1;
        shellData.FaceCount = LengthOf(faces);
        shellData.Faces = faces.data();
        shellData.OrientationWithShell = orientations.data();
        YkrHandle shell = Add(shellData);

        YkrTopoConnexData connexData;
        connexData.ShellCount = 1;
        connexData.Shells = &shell;
        YkrHandle connex = Add(connexData);

        YkrTopoBrepDataData brep;
        brep.ConnexCount = 1;
        brep.Connexes = &connex;
        brep.BoundingBox = CubeBounds();
        return Add(brep);
    }

private:
    YkrHandle AddFace(const CubeSide& side) {
        const std::array<Corner, 4> corners = side.Corners();
        std::vector<YkrHandle> uses;
        // The remainder closes the loop: the last coedge runs from corner 3 of the side back to
        // corner 0.
        for (std::size_t index = 0; index < corners.size(); ++index)
            uses.push_back(AddCoEdge(corners[index], corners[(index + 1) % corners.size()]));

        YkrTopoLoopData loopData;
        loopData.OrientationWithSurface = 1;
        loopData.CoEdgeCount = LengthOf(uses);
        loopData.CoEdges = uses.data();
        YkrHandle loop = Add(loopData);

        YkrSurfPlaneData plane;
        // With `u` and `v` as the X and Y of the plane, its normal is the outward one, and the
        // loop runs counter-clockwise around it. That is why the loop can say that it agrees with
        // the surface.
        plane.Transformation = FrameAt(side.origin, side.u, side.v);
        // The side has length 1 along both axes, so a domain that ends at 1 with coefficients of 1
        // makes the parameters equal to distances along `u` and `v`.
        plane.UVParameterization.UVDomain.Max.X = plane.UVParameterization.UVDomain.Max.Y = 1;
        plane.UVParameterization.UCoeffA = plane.UVParameterization.VCoeffA = 1;

        YkrTopoFaceData face;
        face.Surface = Add(plane);
        face.LoopCount = 1;
        face.Loops = &loop;
        return Add(face);
    }

    // Two neighbouring sides run along their common edge in opposite directions, as both are
    // counter-clockwise from outside. So the second coedge finds the first under the reversed
    // pair: side 0 goes from 4 to 6, and side 5 later from 6 to 4.
    YkrHandle AddCoEdge(Corner from, Corner to) {
        YkrTopoCoEdgeData data;
        // An edge runs from its lower corner to its higher one, so a coedge agrees with it exactly
        // when it climbs: 4 to 6 gives 1, 6 to 4 gives 0.
        data.OrientationWithLoop = from < to ? 1 : 0;

        const auto opposite = coEdges.find({to, from});
        if (opposite == coEdges.end()) {
            // The two corners differ in one bit; AND clears it and OR sets it, which orders the
            // ends whichever way the coedge runs. For 6 and 2 this gives the edge from 2 to 6.
            data.Edge = AddEdge(from & to, from | to);
            return coEdges[{from, to}] = Add(data);
        }
        data.Neighbor = opposite->second;
        data.Edge = Find<YkrTopoCoEdgeData>(data.Neighbor)->Edge;
        const YkrHandle coEdge = Add(data);
        // The first coedge was stored before this one had a handle, so its link can only be filled
        // in now. Both then name each other and share one edge.
        Find<YkrTopoCoEdgeData>(data.Neighbor)->Neighbor = coEdge;
        return coEdge;
    }

    YkrHandle AddEdge(Corner start, Corner end) {
        // The one bit in which the ends differ, and so the direction of the edge: 2 ^ 6 is 4, the
        // z axis.
        const Corner axis = start ^ end;
        YkrCrvLineData line;
        // The line runs along X of its frame. Y only has to be another axis, so it is y for an
        // edge along x, and x for the others.
        line.Trsf = FrameAt(start, axis, axis == kAxisX ? kAxisY : kAxisX);
        line.Param.Interval.Max = 1;
        line.Param.CoeffA = 1;

        YkrTopoEdgeData edge;
        edge.StartVertex = vertices[start];
        edge.EndVertex = vertices[end];
        edge.Curve3d = Add(line);
        return Add(edge);
    }

    std::array<YkrHandle, kCornerCount> vertices{};
    // Keyed by (from, to). Only the first coedge of each edge is entered, so the finished cube
    // leaves twelve entries for its 24 coedges.
    std::map<std::pair<Corner, Corner>, YkrHandle> coEdges;
};

/// The kinds of triangle data that the sides use, with their layout in the stream.
constexpr std::uint16_t kTrianglesWithNormals = 0x0002, kFanWithNormals = 0x0004, kOneNormalStrip = 0x0080;
// Combined with the vertex count of a strip in the sizes, to say that one normal serves the whole
// strip.
constexpr std::uint32_t kOneNormalFlag = 0x40000000;

/// Appends the indexes of one side: its first side as a fan, its second as a strip with one normal, and the others as
/// two triangles; a normal index and a point index for each vertex, except in the strip.
void AddSideIndexes(std::size_t side, std::uint32_t normal, YkrTessFaceData& face, std::vector<std::uint32_t>& indexes,
                    std::vector<std::uint32_t>& sizes) {
    const std::array<Corner, 4> corners = kCubeSides[side].Corners();
    // Indexes count doubles, not points: corner 6 gives 18, where its x stands in the coordinates
    // that AddCubeTessellation writes in corner order.
    const auto point = [&](std::size_t vertex) { return 3 * corners[vertex]; };
    if (side == 1) {
        face.UsedEntitiesFlags = kOneNormalStrip;
        sizes.insert(sizes.end(), {1, kOneNormalFlag | 4});
        // A strip zigzags, so the last two corners are swapped against the order around the side.
        // Side 1 has the corners 1, 3, 7, 5 and its normal at 3, which gives 3, 3, 9, 15, 21.
        indexes.insert(indexes.end(), {normal, point(0), point(1), point(3), point(2)});
        return;
    }
    std::vector<std::size_t> vertices = {0, 1, 2, 3};
    if (side == 0) {
        face.UsedEntitiesFlags = kFanWithNormals;
        // One fan, of four vertices; for plain triangles below, the single size is the number of
        // triangles.
        sizes.insert(sizes.end(), {1, 4});
    } else {
        face.UsedEntitiesFlags = kTrianglesWithNormals;
        sizes.push_back(2);
        // Splits the side along the diagonal from corner 0 to corner 2; both triangles keep the
        // winding of the side.
        vertices = {0, 1, 2, 0, 2, 3};
    }
    for (const std::size_t vertex : vertices)
        indexes.insert(indexes.end(), {normal, point(vertex)});
}

/// Each side as a fan, a strip or two triangles, so that the walk meets several kinds.
YkrHandle AddCubeTessellation() {
    std::vector<double> normals;
    std::vector<std::uint32_t> indexes;
    std::vector<YkrTessFaceData> faces(std::size(kCubeSides));
    // Has its full length from the start, and each inner list is complete before its address goes
    // into a face. Those addresses must hold until the mesh is added.
    std::vector<std::vector<std::uint32_t>> sizes(faces.size());
    for (std::size_t side = 0; side < faces.size(); ++side) {
        // Where the side begins in the common index list. The fan takes 8 indexes, the strip 5 and
        // each pair of triangles 12, so the sides start at 0, 8, 13, 25, 37 and 49.
        faces[side].StartTriangulated = LengthOf(indexes);
        // The normal is appended only after this call, so the present length of `normals` is the
        // index it will have: three times the number of the side.
        AddSideIndexes(side, LengthOf(normals), faces[side], indexes, sizes[side]);
        faces[side].SizesTriangulatedCount = LengthOf(sizes[side]);
        faces[side].SizesTriangulated = sizes[side].data();

        const YkrVector3dData u = PointAt(kCubeSides[side].u), v = PointAt(kCubeSides[side].v);
        // The cross product of `u` and `v`, of length 1 since they are perpendicular unit vectors.
        // For side 0 it is (-1, 0, 0).
        normals.insert(normals.end(), {u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X});
    }

    YkrTess3DData mesh;
    mesh.HasFaces = 1;
    mesh.NormalCount = LengthOf(normals);
    mesh.Normals = normals.data();
    mesh.TriangulatedIndexCount = LengthOf(indexes);
    mesh.TriangulatedIndexes = indexes.data();
    mesh.FaceCount = LengthOf(faces);
    mesh.FaceTessData = faces.data();
    const YkrHandle tessellation = Add(mesh);

    std::vector<double> coordinates;
    for (Corner corner = 0; corner < kCornerCount; ++corner) {
        const YkrVector3dData point = PointAt(corner);
        coordinates.insert(coordinates.end(), {point.X, point.Y, point.Z});
    }
    // The points go on the same entity as the mesh, in a second structure, and the point indexes
    // of the mesh count into this list.
    YkrTessBaseData base;
    base.CoordCount = LengthOf(coordinates);
    base.Coords = coordinates.data();
    Put(tessellation, base);
    return tessellation;
}

YkrHandle AddCubeItem() {
    YkrRiBrepModelData model;
    model.Solid = 1;
    model.BrepData = CubeBuilder().Build();
    const YkrHandle item = Add(model);

    // The item carries this structure beside its B-rep model, so the exact shape and the
    // tessellation hang on one entity.
    YkrRiRepresentationItemData common;
    common.TessBase = AddCubeTessellation();
    Put(item, common);
    return Named(item, "Box solid");
}

YkrHandle AddTextAttribute(std::string title, std::string text) {
    YkrMiscSingleAttributeData value;
    value.AttributeDataType = YkrAttributeDataTypeString;
    value.AttributeData = text.data();

    YkrMiscAttributeData attribute;
    attribute.Title = title.data();
    attribute.SingleAttributesSize = 1;
    attribute.SingleAttributes = &value;
    return Add(attribute);
}

YkrHandle AddNote() {
    YkrMkpAnnotationItemData annotation;
    // The name goes on the markup, not on the annotation item that holds it.
    annotation.Markup = Named(Add(YkrMkpMarkupData()), "Note");
    return Add(annotation);
}

/// One sheet with one view, which shows the four corners of a side of the cube.
YkrHandle AddDrawing() {
    std::array<YkrVector2dData, 4> points;
    // Goes around the square: point 1 has X set, point 2 both, point 3 Y; what is not set keeps
    // its default.
    points[1].X = points[2].X = points[2].Y = points[3].Y = 1;
    YkrDrawingVerticesData vertices;
    vertices.PointCount = LengthOf(points);
    vertices.Points = points.data();
    YkrHandle corners = Add(vertices);

    YkrDrawingBlockBasicData block;
    block.EntityCount = 1;
    block.Entities = &corners;

    YkrDrawingViewData viewData;
    viewData.Scale = 100;
    viewData.LocalBlock = Add(block);
    YkrHandle view = Add(viewData);

    std::string formatName = "A4";
    YkrDrawingSheetFormatData format;
    format.Name = formatName.data();
    format.Size.X = 297;
    format.Size.Y = 210;

    YkrDrawingSheetData sheetData;
    sheetData.Format = Add(format);
    sheetData.Size = format.Size;
    sheetData.Scale = 1;
    sheetData.ViewCount = 1;
    sheetData.Views = &view;
    YkrHandle sheet = Add(sheetData);

    YkrDrawingModelData model;
    model.SheetCount = 1;
    model.Sheets = &sheet;
    return Add(model);
}

// The link needs both handles, since `item` belongs to the part and `occurrence` says in which
// product it is meant. The doubles and the labels are further structures on the feature itself.
YkrHandle AddExtrusion(YkrHandle occurrence, YkrHandle item) {
    YkrFRMFeatureLinkedItemData link;
    link.TargetProductOccurrence = occurrence;
    link.Reference = item;
    YkrHandle connection = Add(link);

    YkrFRMFeatureData featureData;
    featureData.ConnectionCount = 1;
    featureData.Connections = &connection;
    const YkrHandle feature = Add(featureData);

    std::array limits{0.0, 1.0};
    YkrFRMDoubleData doubles;
    doubles.ValueCount = LengthOf(limits);
    doubles.Values = limits.data();
    Put(feature, doubles);

    std::string typeName = "Extrusion", extent = "One side";
    Put(feature, FeatureLabels{typeName.data(), 1, extent.data()});
    return feature;
}

YkrHandle AddFeatureTree(YkrHandle feature) {
    YkrFRMParameterData parameterData;
    parameterData.FeatureCount = 1;
    parameterData.Features = &feature;
    YkrHandle parameter = Add(parameterData);

    YkrFRMFeatureTreeData tree;
    tree.ParameterCount = 1;
    tree.Parameters = &parameter;
    return Add(tree);
}

YkrHandle AddBoxPrototype() {
    YkrHandle item = AddCubeItem();
    YkrHandle note = AddNote();
    YkrHandle drawing = AddDrawing();

    YkrAsmPartDefinitionData part;
    part.BoundingBox = CubeBounds();
    part.RepItemCount = 1;
    part.RepItems = &item;
    part.AnnotationCount = 1;
    part.Annotations = &note;
    part.DrawingModelCount = 1;
    part.DrawingModels = &drawing;

    YkrAsmProductOccurrenceData prototype;
    prototype.Part = Named(Add(part), "Box part");
    const YkrHandle box = Named(Add(prototype), "Box", AddTextAttribute("Material", "Steel"));

    YkrHandle tree = AddFeatureTree(AddExtrusion(box, item));
    // The features refer to the box, and the box to its part, so the part has to be created before
    // its own feature tree. The tree is therefore attached to the finished part as a separate
    // structure.
    Put(prototype.Part, PartFeatureTrees{1, &tree});
    return box;
}

YkrHandle AddInstance(YkrHandle prototype, const char* name, double x) {
    // The frame of the world axes at corner 0; only the origin then moves along x. At x = 2, the
    // second unit cube leaves a gap of 1 after the first.
    YkrMiscCartesianTransformationData location = FrameAt(0, kAxisX, kAxisY);
    location.Origin.X = x;

    YkrAsmProductOccurrenceData instance;
    // An instance has no part of its own here; it gets its shape through the prototype.
    instance.Prototype = prototype;
    instance.Location = Add(location);
    return Named(Add(instance), name);
}

} // namespace

YkrHandle BuildSampleModel() {
    const YkrHandle prototype = AddBoxPrototype();
    // Both instances name the same prototype, so the geometry exists once however many boxes the
    // assembly shows.
    std::array instances{AddInstance(prototype, "Box 1", 0), AddInstance(prototype, "Box 2", 2)};

    YkrAsmProductOccurrenceData assembly;
    assembly.POccurrenceCount = LengthOf(instances);
    assembly.POccurrences = instances.data();
    YkrHandle root = Named(Add(assembly), "Assembly");

    YkrAsmModelFileData model;
    model.Unit = 1;
    model.POccurrenceCount = 1;
    model.POccurrences = &root;
    return Named(Add(model), "Sample");
}

} // namespace StandIn
