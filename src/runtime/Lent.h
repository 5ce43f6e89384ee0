#pragma once

#include "runtime/Record.h"

#include <map>
#include <vector>

namespace Ykr::Detail {

/// What a get entry point lent in the contents of one wrapper, kept from the first write of a pointer or count field
/// into them on. The library never frees a lent buffer: a write that replaces one leaves it where it is, and the
/// record that held it, which may itself lie in a lent buffer, is remembered as it was, so that the contents can go
/// back exactly as lent, with every other field's buffers where they always were.
class LentLedger final : public HeldRecords {
public:
    /// `contents` must still be exactly as lent.
    LentLedger(const Layout& layout, const void* contents);

    bool IsLent(const void* block) const;
    /// Whether the address lies in a block that was lent.
    bool LiesInLentBlock(const void* address) const;

    /// Remember a record as it is now, unless it is remembered already: the contents' own record, or a record in a
    /// lent block. Call one before the record's first pointer or count changes.
    /// @{
    void RememberContents(const void* contents);
    void RememberRecord(const Layout& layout, void* record);
    /// @}

    /// A record in a lent block that the ledger remembers, as it was lent. A copy of the block takes over the buffers
    /// that the library put in it; see PartialClone.
    const void* FormerBytes(const Layout& layout, const void* record) const noexcept override;
    /// For records whose lent block a copy has replaced, and which it took the library's buffers from: each gets its
    /// lent bytes back, and is forgotten, since it holds nothing of the library's any more.
    void PutBack(const std::vector<const void*>& taken) noexcept;

    /// Frees every buffer that the library put in place of what was lent, and puts back every remembered record.
    /// `contents` is where the contents' own record lies now.
    void Restore(void* contents) noexcept;

private:
    struct Block {
        const char* begin;
        std::size_t size;
    };
    struct Remembered {
        const Layout* layout;
        std::vector<char> bytes;
    };

    const Layout& contentsLayout;
    std::vector<Block> blocks;       ///< By address.
    std::vector<char> contentsBytes; ///< Empty until the contents' own record is remembered.
    std::map<void*, Remembered, std::less<>> records;
};

} // namespace Ykr::Detail
