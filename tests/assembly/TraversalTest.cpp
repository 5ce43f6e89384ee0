/*
 * Checks the order in which connectors walk a model tree and report to visitors. A recording
 * visitor turns each call into a text line and can answer a chosen line with a status, so a test
 * compares whole traces and sees how a status steers the walk. Small builders seed entities
 * straight into the SDK that the tests run against, while the sample model supplies a ready
 * assembly of two box instances. Expected traces are put together from shared line lists, so a
 * change in walking order touches several tests at once.
 */
#include "support/Allocations.h"
#include "support/Sdk.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

namespace Ykr::Test {
namespace {

// An entity without a name gives an empty string. The check for null is needed because a
// std::string must not be made from a null pointer.
std::string NameOf(YkrHandle entity) {
    const UTF8String name = Root::Base(entity).GetName();
    return name.is_null() ? std::string() : std::string(name.c_str());
}

/// Writes each call down as "+kind name" for Enter() and "-kind name" for Leave(), and answers what `answers` holds
/// for that line, or 0.
class Recorder : public Visitor {
public:
    // Grows over successive walks with the same recorder; a test that wants one walk's lines alone
    // clears it in between.
    std::vector<std::string> trace;
    // The key is the whole line as it appears in `trace`, name and suffix included. The entry
    // "+part Box part for Box 1" answers for the first instance and leaves the second alone.
    std::map<std::string, YkrStatus> answers;

    // Like the overrides after it, this returns the status that Note() looks up, so a test steers
    // the walk through `answers` without a visitor class of its own.
    YkrStatus Enter(Asm::ModelFileConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+model", node.GetEntity());
    }
    YkrStatus Leave(Asm::ModelFileConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-model", node.GetEntity());
    }
    YkrStatus Enter(Asm::ProductOccurrenceConnector& node, const TraverseOptions& /*options*/) override {
        // The prototype type is tested first, so it wins where both hold. Leave() makes no such
        // distinction: a node entered as "+prototype Box" is left as "-occurrence Box", and the
        // expected traces pair them that way.
        return Note(node.GetPrototypeType()  ? "+prototype"
                    : node.GetExternalType() ? "+external"
                                             : "+occurrence",
                    node.GetEntity());
    }
    YkrStatus Leave(Asm::ProductOccurrenceConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-occurrence", node.GetEntity());
    }
    /// Also says whose part it is, as the connector and the visitor that the walk was given see it.
    YkrStatus Enter(Asm::PartDefinitionConnector& node, const TraverseOptions& /*options*/) override {
        // A recorder may be a child of another visitor, and the current father is read from the
        // visitor that Traverse() was given. The climb goes to the outermost container; for a
        // recorder used alone it ends at once, at the recorder itself. It relies on containers
        // never forming a ring.
        const Visitor* walker = this;
        while (walker->GetContainer())
            walker = walker->GetContainer();
        EXPECT_EQ(node.GetProductOccurrenceFather()->GetId(), walker->GetCurrentPOFather());
        return Note("+part", node.GetEntity(), " for " + NameOf(walker->GetCurrentPOFather()));
    }
    YkrStatus Leave(Asm::PartDefinitionConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-part", node.GetEntity());
    }
    // An item is reported twice, first as a general representation item and then as its concrete
    // type. The sample's solid therefore gives "+item Box solid" followed by "+brep model Box
    // solid", both for one entity.
    YkrStatus Enter(Ri::RepresentationItemConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+item", node.GetEntity());
    }
    YkrStatus Leave(Ri::RepresentationItemConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-item", node.GetEntity());
    }
    YkrStatus Enter(Ri::BrepModelConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+brep model", node.GetEntity());
    }
    YkrStatus Leave(Ri::BrepModelConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-brep model", node.GetEntity());
    }
    YkrStatus Enter(Ri::SetConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+set", node.GetEntity());
    }
    YkrStatus Leave(Ri::SetConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-set", node.GetEntity());
    }
    YkrStatus Enter(Ri::PolyWireConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+polywire", node.GetEntity());
    }
    YkrStatus Leave(Ri::PolyWireConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-polywire", node.GetEntity());
    }
    // Annotations follow the same pattern as representation items: this general line comes first,
    // then the line for the set or the item, with the same entity.
    YkrStatus Enter(Mkp::AnnotationEntityConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+annotation", node.GetEntity());
    }
    YkrStatus Leave(Mkp::AnnotationEntityConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-annotation", node.GetEntity());
    }
    YkrStatus Enter(Mkp::AnnotationSetConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+annotation set", node.GetEntity());
    }
    YkrStatus Leave(Mkp::AnnotationSetConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-annotation set", node.GetEntity());
    }
    YkrStatus Enter(Mkp::AnnotationItemConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+annotation item", node.GetEntity());
    }
    YkrStatus Leave(Mkp::AnnotationItemConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-annotation item", node.GetEntity());
    }
    YkrStatus Enter(Mkp::ViewConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+view", node.GetEntity());
    }
    YkrStatus Leave(Mkp::ViewConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-view", node.GetEntity());
    }
    YkrStatus Enter(Mkp::MarkupConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+markup", node.GetEntity());
    }
    YkrStatus Leave(Mkp::MarkupConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-markup", node.GetEntity());
    }
    YkrStatus Enter(Topo::ShellConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+shell", node.GetEntity());
    }
    YkrStatus Leave(Topo::ShellConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-shell", node.GetEntity());
    }
    YkrStatus Enter(Topo::FaceConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+face", node.GetEntity());
    }
    YkrStatus Leave(Topo::FaceConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-face", node.GetEntity());
    }
    YkrStatus Enter(Topo::LoopConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+loop", node.GetEntity());
    }
    YkrStatus Leave(Topo::LoopConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-loop", node.GetEntity());
    }
    YkrStatus Enter(Topo::CoEdgeConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+co-edge", node.GetEntity());
    }
    YkrStatus Leave(Topo::CoEdgeConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-co-edge", node.GetEntity());
    }
    YkrStatus Enter(Topo::EdgeConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+edge", node.GetEntity());
    }
    YkrStatus Leave(Topo::EdgeConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-edge", node.GetEntity());
    }
    YkrStatus Enter(Topo::UniqueVertexConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+vertex", node.GetEntity());
    }
    // The expected topology holds "+vertex" lines without a "-vertex" after them, so a call of
    // this method during a B-rep walk would show up as a mismatch.
    YkrStatus Leave(Topo::UniqueVertexConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-vertex", node.GetEntity());
    }
    YkrStatus Enter(Tess::Tess3DConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+tessellation", node.GetEntity());
    }
    YkrStatus Leave(Tess::Tess3DConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-tessellation", node.GetEntity());
    }
    YkrStatus Enter(Tess::FaceConnector& node, const TraverseOptions& /*options*/) override {
        // Faces of a tessellation are told apart by their index instead of a name, so this goes to
        // Answer() directly.
        return Answer("+tess face " + std::to_string(node.GetFaceIndex()));
    }
    YkrStatus Leave(Tess::FaceConnector& node, const TraverseOptions& /*options*/) override {
        return Answer("-tess face " + std::to_string(node.GetFaceIndex()));
    }
    YkrStatus Enter(Tess::Tess3DWireConnector& node, const TraverseOptions& /*options*/) override {
        return Note("+wire tessellation", node.GetEntity());
    }
    YkrStatus Leave(Tess::Tess3DWireConnector& node, const TraverseOptions& /*options*/) override {
        return Note("-wire tessellation", node.GetEntity());
    }

    // Compares whole lines: "+occurrence Box 2" does not count "+occurrence Box 1".
    std::size_t Count(const std::string& line) const { return std::count(trace.begin(), trace.end(), line); }

private:
    // The space before the name is added only if there is a name, so a nameless item gives plain
    // "+item". `more` has to bring its own leading space, as " for Box 1" does.
    YkrStatus Note(const std::string& event, const AbstractEntity& entity, const std::string& more = "") {
        const std::string name = NameOf(entity.GetId());
        return Answer(event + (name.empty() ? "" : " " + name) + more);
    }
    // The line is stored before its answer is looked up, so the call that stops a walk is still
    // the last line of the trace.
    YkrStatus Answer(const std::string& line) {
        trace.push_back(line);
        const auto answer = answers.find(line);
        return answer == answers.end() ? YkrStatusSuccess : answer->second;
    }
};

// Everything but the flags keeps the value that a default TraverseOptions has; tests set the other
// switches on the result.
TraverseOptions WithFlags(std::uint32_t flags) {
    TraverseOptions options;
    options.m_uTraverseFlags = flags;
    return options;
}

// Returns the status of Traverse() unchanged, so a test can tell a stopped walk from a completed
// one.
YkrStatus Walk(const Asm::ModelFile& model, Visitor& visitor, const TraverseOptions& options) {
    Asm::ModelFileConnector connector(model);
    return connector.Traverse(&visitor, options);
}

// Seeds the name onto an entity that exists already and hands back the same handle, so calls can
// be nested around Seed(). The cast is there because the SDK's struct has a non-const `Name`.
YkrHandle Named(YkrHandle entity, const char* name) {
    YkrRootBaseData base;
    base.Name = const_cast<char*>(name);
    Seed(base, entity);
    return entity;
}

/// A new occurrence, or new contents for an existing one.
YkrHandle Occurrence(const char* name, std::vector<YkrHandle> children = {}, YkrHandle prototype = nullptr,
                     YkrHandle external = nullptr, YkrHandle part = nullptr, YkrHandle entity = nullptr) {
    YkrAsmProductOccurrenceData data;
    data.POccurrenceCount = static_cast<std::uint32_t>(children.size());
    // `children` is taken by value, which gives the non-const pointer that the struct asks for. An
    // empty list means a count of 0.
    data.POccurrences = children.data();
    data.Prototype = prototype;
    data.ExternalData = external;
    data.Part = part;
    // Passing an existing `entity` keeps its handle while its contents change. That is how the
    // tests close cycles: make the entity first, then refill it with references to entities made
    // later.
    return Named(Seed(data, entity), name);
}

// The model is named "Model", so its traces begin with "+model Model", whereas the loaded sample
// gives "+model Sample".
Asm::ModelFile ModelOf(std::vector<YkrHandle> roots) {
    YkrAsmModelFileData data;
    data.POccurrenceCount = static_cast<std::uint32_t>(roots.size());
    data.POccurrences = roots.data();
    return Asm::ModelFile(Named(Seed(data), "Model"));
}

YkrHandle Part(const char* name) { return Named(Seed(YkrAsmPartDefinitionData()), name); }

// Gives each test a freshly loaded sample. The base class is set up before the load, and the
// sample is let go before the base class is torn down.
class Traversal : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        sample = Asm::ModelFile::Load(StandIn::kSampleModelName);
    }
    void TearDown() override {
        // Assigning an empty model drops the sample now. Left alone, the member would hold it
        // until the fixture is destroyed, which is after SdkTest::TearDown() has run.
        sample = Asm::ModelFile();
        SdkTest::TearDown();
    }

    Asm::ModelFile sample;
};

/// The lines of the note that the sample's part holds.
std::vector<std::string> NoteLines() {
    // The annotation item has no name of its own; "Note" belongs to the markup inside it. Hence
    // the bare "+annotation" and "+annotation item" around "+markup Note".
    return {"+annotation", "+annotation item", "+markup Note", "-markup Note", "-annotation item", "-annotation"};
}

/// The lines of the sample's tessellation of the cube: each side is one face.
std::vector<std::string> TessellationLines() {
    std::vector<std::string> lines = {"+tessellation"};
    // Indices run from 0 to 5, with each face entered and left before the next. With the two outer
    // lines that makes 14.
    for (int face = 0; face < 6; ++face)
        lines.insert(lines.end(), {"+tess face " + std::to_string(face), "-tess face " + std::to_string(face)});
    lines.push_back("-tessellation");
    return lines;
}

/// The lines of the sample's B-rep of the cube, worked out by hand: for each side, which of its four co-edges meet an
/// edge that an earlier side walked already ('s'), and which a new one ('n').
std::vector<std::string> TopologyLines() {
    // The patterns hold 12 times 'n' and 12 times 's': the cube has 12 edges, each shared by two
    // sides, which makes 24 co-edges. The last two sides meet nothing but edges walked before.
    const char* const coEdges[] = {"nnnn", "nnnn", "nsns", "snsn", "ssss", "ssss"};
    std::vector<std::string> lines = {"+shell"};
    // Turning the pattern into a std::string lets the inner loop run over its four characters
    // without the terminating null.
    for (const std::string side : coEdges) {
        lines.insert(lines.end(), {"+face", "+loop"});
        for (const char coEdge : side) {
            lines.push_back("+co-edge");
            // A new edge brings both of its vertices, even where an earlier edge had the same
            // corner, so the trace has 24 "+vertex" lines for 8 corners. A known edge leaves a
            // bare "+co-edge", "-co-edge" pair.
            if (coEdge == 'n')
                lines.insert(lines.end(), {"+edge", "+vertex", "+vertex", "-edge"});
            lines.push_back("-co-edge");
        }
        lines.insert(lines.end(), {"-loop", "-face"});
    }
    lines.push_back("-shell");
    return lines;
}

// The sample: "Assembly" holds "Box 1" and "Box 2", two instances of the prototype "Box", which shows "Box part".
TEST_F(Traversal, EveryChildVisitorSeesTheWholeWalkOfTheSampleInOrder) {
    // `inSolid` lists the blocks expected between entering and leaving the B-rep model, in walking
    // order. Where both are asked for, the tessellation comes before the topology.
    const struct {
        std::uint32_t flags;
        std::vector<std::vector<std::string>> inSolid;
    } cases[] = {
        {TraverseAnnotations | TraverseTessellation | TraverseViews, {TessellationLines()}},
        {TraverseTessellation | TraverseBrepTopology, {TessellationLines(), TopologyLines()}},
    };
    for (const auto& walk : cases) {
        SCOPED_TRACE(walk.flags);
        // The part is entered under "Box 1" although it belongs to the prototype: by default a
        // prototype's contents are merged into the instance. "Box 2" shares that part definition
        // and so ends up as an empty pair of lines further down.
        std::vector<std::string> expected = {"+model Sample", "+occurrence Assembly", "+occurrence Box 1",
                                             "+part Box part for Box 1"};
        // The part's annotations come right after the part is entered and before its
        // representation items, so this block cannot move below the next one.
        if ((walk.flags & TraverseAnnotations) != 0) {
            const std::vector<std::string> note = NoteLines();
            expected.insert(expected.end(), note.begin(), note.end());
        }
        expected.insert(expected.end(), {"+item Box solid", "+brep model Box solid"});
        for (const std::vector<std::string>& lines : walk.inSolid)
            expected.insert(expected.end(), lines.begin(), lines.end());
        expected.insert(expected.end(),
                        {"-brep model Box solid", "-item Box solid", "-part Box part", "-occurrence Box 1",
                         "+occurrence Box 2", "-occurrence Box 2", "-occurrence Assembly", "-model Sample"});

        Visitor all;
        Recorder first, second;
        // The container is a plain Visitor that records nothing itself; it passes the calls on to
        // its children in the order they were added. Both must see the full trace, not a share of
        // it.
        all.AddVisitor(&first);
        all.AddVisitor(&second);
        EXPECT_EQ(Walk(sample, all, WithFlags(walk.flags)), 0);
        EXPECT_EQ(first.trace, expected);
        EXPECT_EQ(second.trace, expected);
        // The father of the current part is tracked on the outermost visitor and must be cleared
        // once the walk is over.
        EXPECT_EQ(all.GetCurrentPOFather(), nullptr);
    }
}

TEST_F(Traversal, RunningOutOfMemoryLeavesTheVisitorFitForTheNextWalk) {
    std::unique_ptr<Recorder> recorder;
    // Wraps the model anew from its handle, so that making the wrapper is among the steps that can
    // run out of memory. The status is dropped, as the checks look at what the next walk does.
    const auto walk = [&] {
        const Asm::ModelFile model(sample.GetId());
        Walk(model, *recorder, WithFlags(TraverseAnnotations | TraverseTessellation | TraverseBrepTopology));
    };
    const std::size_t allocations = FailEachAllocation(
        [&] {
            // The old recorder goes first. If make_unique() then throws, the pointer is null,
            // which is what the second lambda tests; otherwise it would find the recorder of the
            // previous round.
            recorder.reset();
            recorder = std::make_unique<Recorder>();
            walk();
        },
        [&] {
            if (!recorder)
                return; // The visitor itself could not be made.
            // The same visitor, whose walk was cut short.
            recorder->trace.clear();
            walk();
            // Reaching the second instance shows that the walk ran past the first one. This line
            // does not depend on whether the interrupted walk had already put the shared part into
            // the visitor's map, while the part's own lines do.
            EXPECT_EQ(recorder->Count("+occurrence Box 2"), 1U);
        });
    EXPECT_GT(allocations, 50U); // Fewer where nodes come from their pool, which goes to the heap a slab at a time.
}

TEST_F(Traversal, TheOptionsChooseHowInstancesOfOnePrototypeAreWalked) {
    // Starts after the "+part" line, because that line names an owner that differs from case to
    // case. Without the tessellation and topology flags the solid is entered and left with nothing
    // in between.
    std::vector<std::string> part = NoteLines();
    part.insert(part.end(), {"+item Box solid", "+brep model Box solid", "-brep model Box solid", "-item Box solid",
                             "-part Box part"});
    // The part's lines, right after those that enter its owner.
    const auto withPart = [&](std::vector<std::string> lines, const std::string& owner) {
        // `owner` must have an entry line in `lines`, since the insertion below goes one place
        // after the match. An owner may be entered as an occurrence or as a prototype.
        auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line == "+occurrence " + owner || line == "+prototype " + owner;
        });
        // insert() invalidates the old iterator, so `at` takes the returned one, which points to
        // the new "+part" line. The remaining lines then go right behind it and before the owner's
        // Leave() line.
        at = lines.insert(at + 1, "+part Box part for " + owner);
        lines.insert(at + 1, part.begin(), part.end());
        return lines;
    };
    // The occurrences alone, with no part under either instance; each case fills in the part where
    // its options make it appear.
    const std::vector<std::string> frame = {"+model Sample",        "+occurrence Assembly", "+occurrence Box 1",
                                            "-occurrence Box 1",    "+occurrence Box 2",    "-occurrence Box 2",
                                            "-occurrence Assembly", "-model Sample"};

    // All three start from the same flags and differ in one switch at most, so a difference
    // between their traces comes from that switch.
    TraverseOptions merged = WithFlags(TraverseAnnotations), revisited = merged, separately = merged;
    revisited.m_bRevisitSharedParts = 1;
    separately.m_bVisitPrototypesSeparately = 1;
    std::vector<std::string> prototype = frame;
    // Position 3 is right behind "+occurrence Box 1", so the prototype is nested in its first
    // instance. It is absent under "Box 2", as it is walked once.
    prototype.insert(prototype.begin() + 3, {"+prototype Box", "-occurrence Box"});
    const struct {
        const TraverseOptions& options;
        std::vector<std::string> expected;
    } cases[] = {
        {merged, withPart(frame, "Box 1")},
        {revisited, withPart(withPart(frame, "Box 1"), "Box 2")},
        {separately, withPart(prototype, "Box")},
    };
    for (const auto& walk : cases) {
        Recorder recorder;
        EXPECT_EQ(Walk(sample, recorder, walk.options), 0);
        EXPECT_EQ(recorder.trace, walk.expected);

        // The map outlives the walk, so no part definition is walked a second time, unless that is asked for.
        recorder.trace.clear();
        Walk(sample, recorder, walk.options);
        // With revisiting, the second walk gives the part's line once for each instance again.
        // Without it, the visitor still knows the part definition from the first walk and both
        // counts are 0.
        EXPECT_EQ(recorder.Count("+part Box part for Box 2"), walk.options.m_bRevisitSharedParts ? 1U : 0U);
        EXPECT_EQ(recorder.Count("+part Box part for Box 1"), walk.options.m_bRevisitSharedParts ? 1U : 0U);
    }
}

TEST_F(Traversal, AStopFromAPartDefinitionEndsTheWalkBeforeLaterVisitorsHearOfIt) {
    Visitor all;
    Recorder first, second;
    all.AddVisitor(&first);
    all.AddVisitor(&second);
    // The two answers have different effects: 5, given at a part definition, ends the walk and
    // becomes its result, while 9, given at an occurrence, merely keeps the call from the visitors
    // that follow.
    first.answers["+part Box part for Box 1"] = 5;
    first.answers["+occurrence Assembly"] = 9;

    EXPECT_EQ(Walk(sample, all, {}), 5);
    // No Leave() line follows the stop, not even for the occurrences and the model that were
    // entered before it.
    EXPECT_EQ(first.trace, (std::vector<std::string>{"+model Sample", "+occurrence Assembly", "+occurrence Box 1",
                                                     "+part Box part for Box 1"}));
    // The occurrence was walked although Enter() gave 9, and `second` was not asked about it.
    EXPECT_EQ(second.trace, (std::vector<std::string>{"+model Sample", "+occurrence Box 1"}));
}

TEST_F(Traversal, AStopBelowAFaceEndsItsLoopButNotTheShell) {
    // Builds a face from the inside out: one co-edge on the given edge, one loop, one face. Each
    // struct needs the handle of the level below, which fixes the order.
    const auto face = [](YkrHandle edge) {
        YkrTopoCoEdgeData use;
        use.Edge = edge;
        YkrHandle coEdge = Seed(use);
        YkrTopoLoopData loopData;
        loopData.CoEdgeCount = 1;
        loopData.CoEdges = &coEdge;
        YkrHandle loop = Seed(loopData);
        YkrTopoFaceData faceData;
        faceData.LoopCount = 1;
        faceData.Loops = &loop;
        return Seed(faceData);
    };
    // Each face gets an edge of its own. With a shared one, the second face would meet an edge
    // that was already walked and would show no "+edge" line.
    std::array faces{face(Seed(YkrTopoEdgeData())), face(Seed(YkrTopoEdgeData()))};
    YkrTopoShellData shellData;
    shellData.FaceCount = 2;
    shellData.Faces = faces.data();
    const Topo::Shell shell(Seed(shellData));

    Recorder recorder;
    recorder.answers["-edge"] = 3;
    Topo::ShellConnector connector(shell);
    // The 3 given on leaving an edge is not the result of the walk: it ends at the face, and the
    // shell goes on to the next one.
    EXPECT_EQ(connector.Traverse(&recorder, {}), 0);
    // The stop leaves out "-co-edge" and "-loop", while "-face" still comes. The seeded edges have
    // no vertices, so nothing stands between "+edge" and "-edge".
    const std::vector<std::string> walkedFace = {"+face", "+loop", "+co-edge", "+edge", "-edge", "-face"};
    std::vector<std::string> expected = {"+shell"};
    expected.insert(expected.end(), walkedFace.begin(), walkedFace.end());
    expected.insert(expected.end(), walkedFace.begin(), walkedFace.end());
    expected.push_back("-shell");
    EXPECT_EQ(recorder.trace, expected);

    recorder.trace.clear();
    recorder.answers["+shell"] = 1;
    recorder.answers["-shell"] = 4;
    // A shell whose Enter() is refused skips its faces but is still left, and the result is the 4
    // from Leave(), not the 1 from Enter().
    EXPECT_EQ(connector.Traverse(&recorder, {}), 4);
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"+shell", "-shell"}));
}

TEST_F(Traversal, CyclesOfPrototypesAndExternalDataEnd) {
    // Both are made empty first, as each needs the other's handle. The two calls below then make
    // each one the prototype and also the external data of the other, under the same handles.
    const YkrHandle first = Occurrence("First"), second = Occurrence("Second");
    Occurrence("First", {}, second, second, nullptr, first);
    Occurrence("Second", {}, first, first, nullptr, second);
    for (const YkrBool separately : {0, 1}) {
        TraverseOptions options = WithFlags(TraverseAnnotations | TraverseViews);
        options.m_bVisitPrototypesSeparately = separately;
        Recorder recorder;
        EXPECT_EQ(Walk(ModelOf({first}), recorder, options), 0);
        // Where "First" is reached again as a prototype, it must not be entered as an ordinary
        // occurrence a second time.
        EXPECT_EQ(recorder.Count("+occurrence First"), 1U);
    }

    Asm::PartDefinition part;
    // The search for a part follows the same links and must end too. Finding none is no error: the
    // status is 0 and `part` stays empty.
    EXPECT_EQ(Asm::ProductOccurrenceConnector(Asm::ProductOccurrence(first)).GetPart(part), 0);
    EXPECT_FALSE(part);
}

TEST_F(Traversal, AnOccurrenceThatEnclosesItselfIsPassedOverButSharedOnesAreNot) {
    const YkrHandle outer = Occurrence("Outer"), inner = Occurrence("Inner", {outer});
    // "Outer" holds "Inner" twice, and "Inner" holds "Outer". The inner reference to "Outer" is
    // dropped because "Outer" is still being walked; the second "Inner" is walked in full because
    // the first was already left. The guard thus covers enclosing occurrences, not all that were
    // seen.
    Occurrence("Outer", {inner, inner}, nullptr, nullptr, nullptr, outer);
    Recorder recorder;
    EXPECT_EQ(Walk(ModelOf({outer}), recorder, {}), 0);
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"+model Model", "+occurrence Outer", "+occurrence Inner",
                                                        "-occurrence Inner", "+occurrence Inner", "-occurrence Inner",
                                                        "-occurrence Outer", "-model Model"}));
}

TEST_F(Traversal, SetsThatHoldThemselvesArePassedOver) {
    YkrRiSetData items;
    // Seeded empty to get a handle, which the member list below needs before the set can contain
    // itself.
    const YkrHandle set = Named(Seed(items), "Set");
    YkrHandle members[] = {set, Named(Seed(YkrRiBrepModelData()), "Solid")};
    items.RepItemCount = 2;
    items.RepItems = members;
    // Replaces the contents and keeps the name set earlier, as the trace shows with "+set Set".
    Seed(items, set);
    Recorder recorder;
    const Ri::RepresentationItem setItem(set);
    Ri::RepresentationItemConnector item(setItem);
    EXPECT_EQ(item.Traverse(&recorder, {}), 0);
    // The set's reference to itself leaves no line, and the member after it is still walked:
    // passing one over does not end the list.
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"+item Set", "+set Set", "+item Solid", "+brep model Solid",
                                                        "-brep model Solid", "-item Solid", "-set Set", "-item Set"}));

    YkrMkpAnnotationSetData annotations;
    const YkrHandle group = Named(Seed(annotations), "Group");
    annotations.AnnotationCount = 1;
    // This points to the slot, not to what it holds now. The next line puts the group there before
    // Seed() gets the struct, so the group becomes its own single member.
    annotations.Annotations = &members[0];
    members[0] = group;
    Seed(annotations, group);
    recorder.trace.clear();
    const Mkp::AnnotationEntity groupEntity(group);
    Mkp::AnnotationEntityConnector annotation(groupEntity);
    EXPECT_EQ(annotation.Traverse(&recorder, {}), 0);
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"+annotation Group", "+annotation set Group",
                                                        "-annotation set Group", "-annotation Group"}));
}

TEST_F(Traversal, APartWhoseFetchFailedGivesWayToThePrototypesPart) {
    const YkrHandle shown = Part("Shown");
    const YkrHandle prototype = Occurrence("Prototype", {}, nullptr, nullptr, shown);
    // The instance names a part that the SDK does not know, so the fetch fails and GetPart() moves
    // on to the prototype's part.
    const YkrHandle instance = Occurrence("Instance", {}, prototype, nullptr, FakeHandle(77));

    Asm::PartDefinition part;
    const Asm::ProductOccurrence occurrence(instance);
    Asm::ProductOccurrenceConnector connector(occurrence);
    EXPECT_EQ(connector.GetPart(part), 0);
    EXPECT_EQ(part.GetId(), shown);
    EXPECT_TRUE(part);

    // With none valid, the last one tried comes back with its status.
    Occurrence("Prototype", {}, nullptr, nullptr, FakeHandle(78), prototype);
    // The instance's own part 77 is tried first and the prototype's 78 second, so 78 comes back.
    // GetPart() itself still returns 0; the failure shows in the part's status and in its
    // conversion to bool.
    EXPECT_EQ(Asm::ProductOccurrenceConnector(Asm::ProductOccurrence(instance)).GetPart(part), 0);
    EXPECT_EQ(part.GetId(), FakeHandle(78));
    EXPECT_EQ(part.GetStatus(), StandIn::kUnknownHandle);
    EXPECT_FALSE(part);

    Recorder recorder;
    // Parts that cannot be fetched do not turn into an error of the walk.
    EXPECT_EQ(Walk(ModelOf({instance}), recorder, {}), 0);
    EXPECT_EQ(recorder.Count("+part"), 0U);
}

TEST_F(Traversal, ExternalDataFollowsTheChildrenOrStandsInForThem) {
    const YkrHandle leaf = Occurrence("Leaf");
    const YkrHandle external = Occurrence("External", {leaf}, nullptr, nullptr, Part("External part"));
    const YkrHandle own = Occurrence("Own");
    const YkrHandle middle = Occurrence("Middle", {}, nullptr, external);
    // With children present, the external data is walked after them as an occurrence with lines of
    // its own. Without children it gets no line: its part and its children appear under the
    // occurrence that refers to it, hence "for Without" instead of "for External".
    const struct {
        YkrHandle occurrence;
        std::vector<std::string> expected;
    } cases[] = {
        {Occurrence("With children", {own}, nullptr, external),
         {"+occurrence With children", "+occurrence Own", "-occurrence Own", "+occurrence External",
          "+part External part for External", "-part External part", "+occurrence Leaf", "-occurrence Leaf",
          "-occurrence External", "-occurrence With children"}},
        {Occurrence("Without", {}, nullptr, external),
         {"+occurrence Without", "+part External part for Without", "-part External part", "+occurrence Leaf",
          "-occurrence Leaf", "-occurrence Without"}},
        // Its prototype and its external data are one occurrence, whose own external data holds all: no cycle.
        {Occurrence("Twice", {}, middle, middle),
         {"+occurrence Twice", "+part External part for Twice", "-part External part", "+occurrence Leaf",
          "-occurrence Leaf", "-occurrence Twice"}},
    };
    for (const auto& walk : cases) {
        // A new recorder for each case, because a visitor remembers the part definitions it walked
        // and "External part" would be missing from the second case on.
        Recorder recorder;
        const Asm::ProductOccurrence occurrence(walk.occurrence);
        Asm::ProductOccurrenceConnector connector(occurrence);
        EXPECT_EQ(connector.Traverse(&recorder, {}), 0);
        EXPECT_EQ(recorder.trace, walk.expected);
    }
}

TEST_F(Traversal, AnOccurrenceWithoutAnnotationsOrViewsWalksThoseOfEveryPrototype) {
    const auto note = [](const char* name) { return Named(Seed(YkrMkpAnnotationItemData()), name); };
    // The annotation and view lists are taken by value, since the struct wants non-const pointers
    // to their elements.
    const auto occurrence = [](const char* name, YkrHandle prototype, std::vector<YkrHandle> annotations,
                               std::vector<YkrHandle> views) {
        YkrAsmProductOccurrenceData data;
        data.Prototype = prototype;
        data.AnnotationCount = static_cast<std::uint32_t>(annotations.size());
        data.Annotations = annotations.data();
        data.ViewCount = static_cast<std::uint32_t>(views.size());
        data.Views = views.data();
        return Named(Seed(data), name);
    };
    // "Bare" instantiates "Middle", an instance of "Box"; "Own" instantiates "Box". Only "Box" has a view.
    YkrHandle viewNote = note("View note");
    YkrMkpViewData view;
    view.AnnotationCount = 1;
    view.Annotations = &viewNote;
    const YkrHandle box = occurrence("Box", nullptr, {note("Box note")}, {Named(Seed(view), "Front")});
    const YkrHandle middle = occurrence("Middle", box, {note("Middle note")}, {});
    const YkrHandle bare = occurrence("Bare", middle, {}, {});
    const YkrHandle own = occurrence("Own", box, {note("Own note")}, {});

    // Four lines for one annotation item, which is entered as a general annotation and again as an
    // item, both with its name.
    const auto lines = [](const std::string& name) {
        return std::vector<std::string>{"+annotation " + name, "+annotation item " + name, "-annotation item " + name,
                                        "-annotation " + name};
    };
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const std::vector<std::string>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The view brings its annotation along whatever the annotation flag says: the case that asks
    // for views alone expects "View note" as well.
    const std::vector<std::string> front = join({{"+view Front"}, lines("View note"), {"-view Front"}});

    TraverseOptions separately = WithFlags(TraverseAnnotations | TraverseViews);
    separately.m_bVisitPrototypesSeparately = 1;
    // Annotations and views are resolved independently. "Bare" has neither, so it takes the notes
    // of "Middle" and "Box", nearest first, and the view of "Box". "Own" has a note, which keeps
    // out the prototype's, yet still takes the view. When prototypes are visited separately they
    // nest, so "Box" is left before "Middle" and "Middle" before "Bare".
    const struct {
        YkrHandle occurrence;
        TraverseOptions options;
        std::vector<std::string> expected;
    } cases[] = {
        {bare, WithFlags(TraverseAnnotations | TraverseViews),
         join({{"+occurrence Bare"}, lines("Middle note"), lines("Box note"), front, {"-occurrence Bare"}})},
        {bare, WithFlags(TraverseAnnotations),
         join({{"+occurrence Bare"}, lines("Middle note"), lines("Box note"), {"-occurrence Bare"}})},
        {bare, WithFlags(TraverseViews), join({{"+occurrence Bare"}, front, {"-occurrence Bare"}})},
        {bare, {}, {"+occurrence Bare", "-occurrence Bare"}},
        // Its own annotations, and the views of its prototype.
        {own, WithFlags(TraverseAnnotations | TraverseViews),
         join({{"+occurrence Own"}, lines("Own note"), front, {"-occurrence Own"}})},
        // The prototypes' walks of their own walk them again.
        {bare, separately,
         join({{"+occurrence Bare"},
               lines("Middle note"),
               lines("Box note"),
               front,
               {"+prototype Middle"},
               lines("Middle note"),
               front,
               {"+prototype Box"},
               lines("Box note"),
               front,
               {"-occurrence Box", "-occurrence Middle", "-occurrence Bare"}})},
    };
    for (const auto& walk : cases) {
        Recorder recorder;
        const Asm::ProductOccurrence entity(walk.occurrence);
        Asm::ProductOccurrenceConnector connector(entity);
        EXPECT_EQ(connector.Traverse(&recorder, walk.options), 0);
        EXPECT_EQ(recorder.trace, walk.expected);
    }
}

TEST_F(Traversal, RepresentationItemsOfOtherTypes) {
    // Neither type has a more specific line, so the trace is the general pair in both cases, and
    // the status alone tells them apart. Even with -33 as the result, the item is left properly.
    const struct {
        YkrEEntityType type;
        YkrStatus result;
    } cases[] = {{YkrEEntityType{235}, 0}, {YkrEEntityType{999}, -33}};
    for (const auto& item : cases) {
        Recorder recorder;
        const Ri::RepresentationItem entity(SeedEntity(item.type));
        Ri::RepresentationItemConnector connector(entity);
        EXPECT_EQ(connector.Traverse(&recorder, {}), item.result);
        EXPECT_EQ(recorder.trace, (std::vector<std::string>{"+item", "-item"}));
    }

    // A polywire walks its tessellation whatever the flags say, even when it has none.
    Recorder recorder;
    const Ri::RepresentationItem polywire(SeedEntity(YkrEntityTypeRiPolyWire));
    Ri::RepresentationItemConnector wire(polywire);
    EXPECT_EQ(wire.Traverse(&recorder, {}), 0);
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"+item", "+polywire", "+wire tessellation",
                                                        "-wire tessellation", "-polywire", "-item"}));
}

TEST_F(Traversal, ATessellationWhoseEnterRefusesWalksNoFace) {
    // Goes from the root "Assembly" to its first child "Box 1", on to the prototype "Box", and
    // takes the first item of its part, which is the solid.
    const Ri::RepresentationItem solid(
        sample.GetPOccurrences()[0].GetPOccurrences()[0].GetPrototype().GetPart().GetRepItems()[0].GetId());
    const Tess::Tess3D mesh(solid.GetTessBase().GetId());
    Recorder recorder;
    recorder.answers["+tessellation"] = 1;
    Tess::Tess3DConnector connector(mesh);
    EXPECT_EQ(connector.Traverse(&recorder, {}), 0);
    // Unlike a shell, a refused tessellation is not left either, and the walk still returns 0.
    EXPECT_EQ(recorder.trace, std::vector<std::string>{"+tessellation"});

    std::vector<unsigned int> triangles, textured;
    EXPECT_EQ(connector.IndicesAsTriangle(triangles, textured), 0);
    // Six faces of two triangles with three corners each, and two indices for each corner, its
    // normal and its point: 72 numbers.
    EXPECT_EQ(triangles.size(), 6U * 2 * 3 * 2);
    EXPECT_TRUE(textured.empty());

    // The first face is a fan over the points 0, 12, 18 and 6; the second a strip over 3, 9, 15 and 21, with one
    // normal.
    const std::vector<std::vector<unsigned int>> faces = {{0, 0, 0, 12, 0, 18, 0, 0, 0, 18, 0, 6},
                                                          {3, 9, 3, 15, 3, 3, 3, 15, 3, 9, 3, 21}};
    // In each pair the normal comes first. The fan gives the triangles 0, 12, 18 and 0, 18, 6. The
    // strip gives 9, 15, 3 and then 15, 9, 21: the second triangle swaps its first two points,
    // which keeps both facing the same way.
    for (unsigned int index = 0; index < faces.size(); ++index) {
        std::vector<unsigned int> face;
        const Tess::FaceConnector faceConnector(mesh.GetFaceTessData()[index], index, connector);
        EXPECT_EQ(faceConnector.IndicesAsTriangle(face, textured), 0);
        EXPECT_EQ(face, faces[index]);
        // The number of faces in the whole tessellation, the same for both connectors, and not the
        // position of this face.
        EXPECT_EQ(faceConnector.GetFaceNumber(), 6U);
    }
    double* points = nullptr;
    unsigned int count = 0;
    EXPECT_EQ(connector.Points(points, count), 0);
    // Counts coordinates, not points: 8 corners with 3 values each. The point indices above are
    // offsets into this array, which is why they are multiples of 3 and end at 21.
    EXPECT_EQ(count, 24U);
    EXPECT_NE(points, nullptr);
}

TEST_F(Traversal, ListsThatTheSdkCountsButDoesNotGiveHoldNothingToWalk) {
    YkrAsmModelFileData modelData;
    // Only the count is set, here and in the two structs below; the pointer to the elements is
    // left alone. A walk that trusted the count would read two elements that are not there.
    modelData.POccurrenceCount = 2;
    YkrTopoShellData shellData;
    shellData.FaceCount = 2;
    YkrTess3DData meshData;
    meshData.FaceCount = 2;
    const Asm::ModelFile model(Seed(modelData));
    const Topo::Shell shell(Seed(shellData));
    const Tess::Tess3D mesh(Seed(meshData));

    Recorder recorder;
    // All flag bits are set, so no optional branch is skipped because its flag is missing.
    EXPECT_EQ(Walk(model, recorder, WithFlags(0xffffffff)), 0);
    Topo::ShellConnector shellConnector(shell);
    EXPECT_EQ(shellConnector.Traverse(&recorder, {}), 0);
    Tess::Tess3DConnector meshConnector(mesh);
    EXPECT_EQ(meshConnector.Traverse(&recorder, {}), 0);
    // One recorder serves all three walks, so the trace is their lines end to end. The entities
    // were seeded without names, which leaves the bare labels.
    EXPECT_EQ(recorder.trace,
              (std::vector<std::string>{"+model", "-model", "+shell", "-shell", "+tessellation", "-tessellation"}));
}

TEST(Visitors, RefuseItselfTheirContainersAndVisitorsThatHaveOne) {
    Visitor top("top"), middle, bottom, other;
    EXPECT_STREQ(top.GetName(), "top");
    EXPECT_STREQ(middle.GetName(), "Visitor");
    top.AddVisitor(&middle);
    middle.AddVisitor(&bottom);
    // In turn the outermost container, the direct container and the visitor itself. Accepting one
    // of them would close a ring, and a climb along GetContainer() like the one in Recorder would
    // never end.
    for (Visitor* refused : {&top, &middle, &bottom})
        bottom.AddVisitor(refused);
    // Refused for another reason: `bottom` already belongs to `middle`, and a visitor has one
    // container at most.
    other.AddVisitor(&bottom);
    EXPECT_EQ(bottom.GetChildrenCount(), 0U);
    EXPECT_EQ(other.GetChildrenCount(), 0U);
    // Refusals are seen through the counts and containers, so this also checks that they left the
    // existing links untouched.
    EXPECT_EQ(middle.GetChildrenCount(), 1U);
    EXPECT_EQ(bottom.GetContainer(), &middle);
    EXPECT_EQ(top.GetContainer(), nullptr);

    int first = 0, second = 0;
    top.SetInMap(&first, &first);
    // The first entry for a key stays; setting it again changes nothing. A key that was not
    // entered gives null.
    top.SetInMap(&first, &second);
    EXPECT_EQ(top.FindInMap(&first), &first);
    EXPECT_EQ(top.FindInMap(nullptr), nullptr);
}

} // namespace
} // namespace Ykr::Test
