// Loads a model and prints its product tree: occurrences, parts and items with their names, the faces and triangles
// of each tessellation, and the markups.
//
//     walk_model [--sdk DIR] [FILE]
//
// Without --sdk it uses the stand-in SDK that was built beside it and, without a file, the stand-in's sample model.

#include <Ykr/Ykr.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef YKR_STANDIN_DIR
#define YKR_STANDIN_DIR nullptr // Built apart from the project, without the stand-in: --sdk is needed.
#endif

namespace {

std::string NameOf(const Ykr::AbstractEntity& entity) {
    const Ykr::UTF8String name = Ykr::Root::Base(entity.GetId()).GetName();
    return name.is_null() ? "(no name)" : name.c_str();
}

const char* KindOf(YkrEEntityType type) {
    switch (type) {
    case YkrEntityTypeRiBrepModel:
        return "B-rep model";
    case YkrEntityTypeRiCurve:
        return "curve";
    case YkrEntityTypeRiPolyBrepModel:
        return "polyhedral B-rep model";
    case YkrEntityTypeRiPolyWire:
        return "polywire";
    case YkrEntityTypeRiSet:
        return "set";
    default:
        return "other item";
    }
}

/// Prints one line for each occurrence, part, item, tessellation and markup, indented by its depth in the tree.
class TreePrinter final : public Ykr::Visitor {
public:
    YkrStatus Enter(Ykr::Asm::ModelFileConnector& node, const Ykr::TraverseOptions& /*options*/) override {
        return Open("model " + NameOf(node.GetEntity()));
    }

    YkrStatus Enter(Ykr::Asm::ProductOccurrenceConnector& node, const Ykr::TraverseOptions& /*options*/) override {
        return Open("occurrence " + NameOf(node.GetEntity()));
    }
    YkrStatus Leave(Ykr::Asm::ProductOccurrenceConnector& /*node*/, const Ykr::TraverseOptions& /*options*/) override {
        return Close();
    }

    YkrStatus Enter(Ykr::Asm::PartDefinitionConnector& node, const Ykr::TraverseOptions& /*options*/) override {
        return Open("part " + NameOf(node.GetEntity()));
    }
    YkrStatus Leave(Ykr::Asm::PartDefinitionConnector& /*node*/, const Ykr::TraverseOptions& /*options*/) override {
        return Close();
    }

    YkrStatus Enter(Ykr::Ri::RepresentationItemConnector& node, const Ykr::TraverseOptions& /*options*/) override {
        const Ykr::Ri::RepresentationItem& item = node.GetEntity();
        return Open(std::string(KindOf(Ykr::Entity(item.GetId()).GetEntityType())) + " " + NameOf(item));
    }
    YkrStatus Leave(Ykr::Ri::RepresentationItemConnector& /*node*/, const Ykr::TraverseOptions& /*options*/) override {
        return Close();
    }

    /// The triangles are counted as the decoder expands them, face by face: six indexes each, or nine with texture
    /// coordinates. A face whose indexes cannot be decoded is counted apart.
    YkrStatus Enter(Ykr::Tess::Tess3DConnector& node, const Ykr::TraverseOptions& /*options*/) override {
        std::size_t triangles = 0, undecodable = 0;
        std::vector<unsigned int> plain, textured;
        for (unsigned int face = 0; face < node.FacesSize(); ++face) {
            plain.clear();
            textured.clear();
            if (node.IndicesPerFaceAsTriangle(face, plain, textured) == YkrStatusSuccess)
                triangles += plain.size() / 6 + textured.size() / 9;
            else
                ++undecodable;
        }
        Print("tessellation: " + std::to_string(node.FacesSize()) + " faces, " + std::to_string(triangles) +
              " triangles" +
              (undecodable != 0 ? ", " + std::to_string(undecodable) + " faces that cannot be decoded" : ""));
        return YkrStatusSuccess;
    }

    YkrStatus Enter(Ykr::Mkp::MarkupConnector& node, const Ykr::TraverseOptions& /*options*/) override {
        Print("markup " + NameOf(node.GetEntity()));
        return YkrStatusSuccess;
    }

private:
    void Print(const std::string& line) const { std::printf("%*s%s\n", 2 * depth, "", line.c_str()); }

    YkrStatus Open(const std::string& line) {
        Print(line);
        ++depth;
        return YkrStatusSuccess;
    }
    YkrStatus Close() {
        --depth;
        return YkrStatusSuccess;
    }

    int depth = 0;
};

/// Prints the tree of a loaded SDK's model; the status for `main`.
int WalkModel(const char* path) {
    const Ykr::Asm::ModelFile model = Ykr::Asm::ModelFile::Load(path);
    // A load that ends with a warning still gives a model to walk.
    if (!model.GetId()) {
        std::fprintf(stderr, "walk_model: cannot load %s (status %d)\n", path, model.GetStatus());
        return 1;
    }
    Ykr::TraverseOptions options;
    options.m_uTraverseFlags = Ykr::TraverseTessellation | Ykr::TraverseAnnotations;
    // Show a part under each occurrence that shares it, and not only under the first.
    options.m_bRevisitSharedParts = 1;
    TreePrinter printer;
    Ykr::Asm::ModelFileConnector(model).Traverse(&printer, options);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool withSdk = !arguments.empty() && arguments[0] == "--sdk";
    const std::size_t firstFile = withSdk ? 2 : 0; // The file, if any, comes after "--sdk DIR".
    const char* sdk = withSdk && arguments.size() > 1 ? arguments[1].c_str() : YKR_STANDIN_DIR;
    if (!sdk || arguments.size() < firstFile || arguments.size() > firstFile + 1) {
        std::fputs("usage: walk_model [--sdk DIR] [FILE]\n", stderr);
        return 2;
    }
    // "sample" is the one model that the stand-in knows.
    const bool withFile = arguments.size() > firstFile;
    const std::string path = withFile ? arguments[firstFile] : "sample";
    if (!withSdk)
        std::printf("Using the stand-in SDK in %s%s\n", sdk, withFile ? "" : ", and its sample model");

    if (Ykr::Load(sdk) != YkrStatusSuccess || Ykr::Initialize() != YkrStatusSuccess) {
        std::fprintf(stderr, "walk_model: cannot start the SDK in %s\n", sdk);
        Ykr::Unload();
        return 1;
    }
    std::printf("SDK version %d.%d\n", Ykr::GetLoadedVersion().Major, Ykr::GetLoadedVersion().Minor);
    const int status = WalkModel(path.c_str());
    Ykr::Terminate();
    Ykr::Unload();
    return status;
}
