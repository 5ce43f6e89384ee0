#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/Shell.h>

namespace Ykr::Topo {

/// One connected piece of a B-rep, made of shells. Commit() creates it, and is refused once there is a handle.
class YKR_API Connex final : public AbstractEntity {
    YKR_ENTITY(Connex)

public:
    const ShellArray& GetShells() const;
    ShellArray& GetShells();
    void SetShells(const ShellArray& shells);
};

} // namespace Ykr::Topo
