// The help file parser on random bytes: topics in range and found by their numbers, an index
// sorted as promised, key lookups that keep exactly what starts with the key, and links split
// without losing or inventing text.
#include "core/help/help_file.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsFolded(std::string_view text, std::string_view key) {
    if (key.size() > text.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (Lower(text[i]) != Lower(key[i]))
            return false;
    return true;
}

// -1, 0 or 1 as a is before, equal to or after b, comparing ASCII letters folded.
int CompareFolded(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return Lower(a[i]) < Lower(b[i]) ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

void CheckLinks(std::string_view text) {
    std::size_t plainLength = 0;
    bool lastPlain = false;
    for (const tn::HelpSpan& span : tn::SplitHelpLinks(text)) {
        if (span.link) {
            Check(span.topic >= 0 && span.topic <= tn::CHelpFile::kMaxTopic);
            Check(text.find("[[") != std::string_view::npos);
        } else {
            Check(!span.text.empty() && !lastPlain); // plain parts are whole and never empty
            Check(text.find(span.text) != std::string_view::npos);
            plainLength += span.text.size();
        }
        lastPlain = !span.link;
    }
    Check(plainLength <= text.size());
    if (text.find("[[") == std::string_view::npos)
        Check(plainLength == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tn::CHelpFile help = tn::CHelpFile::Parse(text);

    std::set<int> numbers;
    std::size_t keywords = 0;
    for (const tn::HelpTopic& topic : help.Topics()) {
        Check(topic.number >= 0 && topic.number <= tn::CHelpFile::kMaxTopic);
        Check(numbers.insert(topic.number).second); // a number is defined once
        Check(help.FindTopic(topic.number) == &topic);
        Check(topic.title.size() <= tn::CHelpFile::kMaxLineLength);
        for (const std::string& keyword : topic.keywords)
            Check(keyword.size() <= tn::CHelpFile::kMaxLineLength);
        keywords += topic.keywords.size();
        CheckLinks(topic.title);
        for (const tn::HelpBlock& block : topic.blocks)
            CheckLinks(block.text);
    }
    const tn::HelpTopic* contents = help.Contents();
    Check((contents == nullptr) == help.Topics().empty());
    if (contents && numbers.count(0))
        Check(contents->number == 0);

    std::vector<tn::HelpIndexEntry> index = help.Index();
    Check(index.size() == keywords);
    for (std::size_t i = 1; i < index.size(); ++i) {
        int order = CompareFolded(index[i - 1].keyword, index[i].keyword);
        Check(order < 0 || (order == 0 && index[i - 1].topic <= index[i].topic));
    }
    Check(help.MatchPartialKey("").size() == index.size());
    if (!index.empty()) {
        // A key made of the start of a keyword, in the other case where it has letters.
        std::string key = index[index.size() / 2].keyword.substr(0, 1 + size % 4);
        for (char& c : key)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : Lower(c);
        std::size_t trimmed = key.find_first_not_of(" \t");
        std::string_view bare = trimmed == std::string::npos ? "" : std::string_view(key).substr(trimmed);
        bare = bare.substr(0, bare.find_last_not_of(" \t") + 1);
        std::size_t expected = 0;
        for (const tn::HelpIndexEntry& entry : index)
            expected += StartsFolded(entry.keyword, bare);
        std::vector<tn::HelpIndexEntry> found = help.MatchPartialKey(key);
        Check(found.size() == expected);
        for (const tn::HelpIndexEntry& entry : found)
            Check(StartsFolded(entry.keyword, bare) && numbers.count(entry.topic));
    }

    int lastLine = 0;
    for (const tn::HelpProblem& problem : help.Problems()) {
        Check(problem.line >= 1 && problem.line >= lastLine && !problem.message.empty());
        lastLine = problem.line;
    }
    return 0;
}
