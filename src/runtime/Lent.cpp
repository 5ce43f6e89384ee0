#include "runtime/Lent.h"

#include <algorithm>
#include <functional>

namespace Ykr::Detail {

LentLedger::LentLedger(const Layout& layout, const void* contents) : contentsLayout(layout) {
    ForEachOwnedBlock(layout, contents, [this](const void* block, std::size_t size) {
        blocks.push_back({static_cast<const char*>(block), size});
    });
    std::sort(blocks.begin(), blocks.end(),
              [](const Block& first, const Block& second) { return std::less<>()(first.begin, second.begin); });
}

bool LentLedger::IsLent(const void* block) const {
    const auto found =
        std::lower_bound(blocks.begin(), blocks.end(), static_cast<const char*>(block),
                         [](const Block& lent, const char* address) { return std::less<>()(lent.begin, address); });
    return found != blocks.end() && found->begin == block;
}

bool LentLedger::LiesInLentBlock(const void* address) const {
    const auto* const byte = static_cast<const char*>(address);
    const auto after = std::upper_bound(blocks.begin(), blocks.end(), byte, [](const char* wanted, const Block& lent) {
        return std::less<>()(wanted, lent.begin);
    });
    if (after == blocks.begin())
        return false;
    const Block& candidate = *std::prev(after);
    return std::less<>()(byte, candidate.begin + candidate.size);
}

void LentLedger::RememberContents(const void* contents) {
    if (contentsBytes.empty()) {
        const auto* const bytes = static_cast<const char*>(contents);
        contentsBytes.assign(bytes, bytes + contentsLayout.size);
    }
}

void LentLedger::RememberRecord(const Layout& layout, void* record) {
    if (records.find(record) == records.end()) {
        const auto* const bytes = static_cast<const char*>(record);
        records.emplace(record, Remembered{&layout, {bytes, bytes + layout.size}});
    }
}

const void* LentLedger::FormerBytes(const Layout& layout, const void* record) const noexcept {
    const auto found = records.find(record);
    return found != records.end() && found->second.layout == &layout ? found->second.bytes.data() : nullptr;
}

void LentLedger::PutBack(const std::vector<const void*>& taken) noexcept {
    for (const void* const record : taken) {
        const auto found = records.find(record);
        std::memcpy(found->first, found->second.bytes.data(), found->second.bytes.size());
        records.erase(found);
    }
}

namespace {

/// Frees the buffers of a record that are no longer those that it held as lent, and puts its lent bytes back.
void ReleaseOwnAndPutBack(const Layout& layout, void* record, const std::vector<char>& lent) noexcept {
    for (const Buffer* buffer = layout.end(); buffer != layout.begin();) {
        --buffer;
        if (LoadPointer(FieldAt(record, buffer->pointer)) != LoadPointer(FieldAt(lent.data(), buffer->pointer)))
            ReleaseBuffer(*buffer, record);
    }
    std::memcpy(record, lent.data(), layout.size);
}

} // namespace

void LentLedger::Restore(void* contents) noexcept {
    // What the library put anywhere is its own through and through, so no record's buffers hold another's.
    for (auto& [record, entry] : records)
        ReleaseOwnAndPutBack(*entry.layout, record, entry.bytes);
    if (!contentsBytes.empty())
        ReleaseOwnAndPutBack(contentsLayout, contents, contentsBytes);
    records.clear();
    contentsBytes.clear();
}

} // namespace Ykr::Detail
