// A read of a text array through the views that its non-const operator[] hands out, one view taken by value for each
// text, against the same read of the texts' pointers by hand: the array alone, and the array of identifiers inside an
// element of an array of records.

#include "Measure.h"

#include <cstring>
#include <string>
#include <vector>

namespace Ykr::Bench {
namespace {

constexpr unsigned int kTexts = 1'000;

/// Short texts, as identifiers are.
std::string TextAt(unsigned int index) { return "node-" + std::to_string(index); }

void Fill(UTF8StringArray& texts) {
    texts.resize(kTexts);
    for (unsigned int index = 0; index < kTexts; ++index)
        texts[index] = TextAt(index).c_str();
}

/// The size and the first byte of each text, through a view of its own. The reads are kept out of line, so that
/// callgrind can count them alone.
[[gnu::noinline]] std::size_t ReadThroughViews(UTF8StringArray& texts) {
    std::size_t sum = 0;
    for (unsigned int index = 0; index < texts.size(); ++index) {
        const UTF8StringRef view = texts[index];
        sum += view.size() + static_cast<unsigned char>(view[0]);
    }
    return sum;
}

[[gnu::noinline]] std::size_t ReadByHand(const std::vector<const char*>& texts) {
    std::size_t sum = 0;
    for (const char* text : texts)
        sum += std::strlen(text) + static_cast<unsigned char>(text[0]);
    return sum;
}

void TextViewsOfAnArray(benchmark::State& state) {
    const RunningSdk sdk;
    UTF8StringArray texts;
    Fill(texts);
    Measure(state, kTexts, [&texts] { return ReadThroughViews(texts); });
}

/// The identifiers of the first element of a bill of materials' references, filled in through the element's wrapper.
void TextViewsInAnElement(benchmark::State& state) {
    const RunningSdk sdk;
    PDF::NodesReferencesArray references;
    references.resize(1);
    Fill(references[0].GetUUIDsForNodes());
    UTF8StringArray& texts = references[0].GetUUIDsForNodes();
    Measure(state, kTexts, [&texts] { return ReadThroughViews(texts); });
}

void TextViewsByHand(benchmark::State& state) {
    std::vector<std::string> storage;
    std::vector<const char*> texts;
    for (unsigned int index = 0; index < kTexts; ++index)
        storage.push_back(TextAt(index));
    for (const std::string& text : storage)
        texts.push_back(text.c_str());
    Measure(state, kTexts, [&texts] { return ReadByHand(texts); });
}

} // namespace

BENCHMARK(TextViewsOfAnArray);
BENCHMARK(TextViewsInAnElement);
BENCHMARK(TextViewsByHand);

} // namespace Ykr::Bench
