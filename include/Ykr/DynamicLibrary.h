#pragma once

#include <Ykr/Sdk/Core.h>

namespace Ykr {

/// Opens `libYkrLIBS.so` for an application that wants to look up symbols itself.
/// It is independent of Ykr::Load(): it preloads nothing and binds nothing. The destructor closes the library.
class YKR_API DynamicLibrary final {
public:
    DynamicLibrary();
    DynamicLibrary(const DynamicLibrary& other) = delete;
    DynamicLibrary& operator=(const DynamicLibrary& other) = delete;
    ~DynamicLibrary();

    /// The directory for the next Load(); null is ignored. With none, the dynamic loader's search path applies.
    void SetPath(const char* directory);
    /// The directory with its closing separator, or the empty text.
    const char* GetPath() const;

    /// Closes the library held before. On failure it writes the reason to the standard error stream.
    bool Load();
    bool Loaded() const;
    void* GetHandle() const;
    /// False if the dynamic loader refuses; the library then stays loaded.
    bool Unload();

    /// The symbol's address, or null. While nothing is loaded, the process's default scope is searched.
    void* Symbol(const char* name) const;

private:
    struct Private;
    Private* d;
};

} // namespace Ykr
