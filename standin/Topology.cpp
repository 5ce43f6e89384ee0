// B-rep topology: the entities are stored, and the faces of a B-rep are looked up.

#include "Modules.h"
#include "Store.h"

namespace StandIn {
namespace {

template <class Data> const Data& StoredOrEmpty(YkrHandle entity) {
    const Data* const stored = Find<Data>(entity);
    return stored ? *stored : Ykr::Detail::kDefaultOf<Data>;
}

YkrStatus GetBrepFaces(YkrHandle brep, std::uint32_t* count, YkrHandle** faces) {
    if (const YkrStatus status = CheckEntity(brep); status != YkrStatusSuccess)
        return status;
    const auto* const data = Find<YkrTopoBrepDataData>(brep);
    if (!data)
        return kWrongType;

    std::vector<YkrHandle> found;
    for (std::uint32_t connexIndex = 0; connexIndex < data->ConnexCount; ++connexIndex) {
        const auto& connex = StoredOrEmpty<YkrTopoConnexData>(data->Connexes[connexIndex]);
        for (std::uint32_t shellIndex = 0; shellIndex < connex.ShellCount; ++shellIndex) {
            const auto& shell = StoredOrEmpty<YkrTopoShellData>(connex.Shells[shellIndex]);
            found.insert(found.end(), shell.Faces, shell.Faces + shell.FaceCount);
        }
    }
    HandOut(found, count, faces);
    return YkrStatusSuccess;
}

} // namespace

void ServeTopology() {
    Serve(YkrTopoContextGet, YkrTopoContextCreate);
    Serve(YkrTopoBrepDataGet, YkrTopoBrepDataCreate);
    Serve(YkrTopoConnexGet, YkrTopoConnexCreate);
    Serve(YkrTopoShellGet, YkrTopoShellCreate);
    Serve(YkrTopoFaceGet, YkrTopoFaceCreate);
    Serve(YkrTopoLoopGet, YkrTopoLoopCreate);
    Serve(YkrTopoCoEdgeGet, YkrTopoCoEdgeCreate);
    Serve(YkrTopoEdgeGet, YkrTopoEdgeCreate);
    Serve(YkrTopoUniqueVertexGet, YkrTopoUniqueVertexCreate);
    Serve(YkrTopoMultipleVertexGet, YkrTopoMultipleVertexCreate);
    Serve(YkrTopoWireEdgeGet, YkrTopoWireEdgeCreate);
    Serve(YkrTopoSingleWireBodyGet, YkrTopoSingleWireBodyCreate);

    YkrTopoBodyGet = GetFacet<YkrTopoBodyData>;
    YkrTopoBodySet = SetFacet<YkrTopoBodyData>;
    YkrTopoBrepDataGetFaces = GetBrepFaces;
}

} // namespace StandIn
