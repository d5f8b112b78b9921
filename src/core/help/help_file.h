// The program's help file format: numbered topics with titles, keywords and text blocks.
//
// A help file is text. Lines starting with "." are directives:
//   .topic N Title      starts topic N (0 to 65535); topic 0 is the contents
//   .keywords a; b; c   index keywords of the current topic, separated by ";"
//   .comment ...        ignored
// Every other line belongs to the body of the current topic. Blank lines separate
// paragraphs; a line starting with "- " is a list item; a line starting with two blanks is
// kept as it stands (examples). "[[N]]" links to topic N under its title, "[[N|text]]" under
// the text. A body line that must start with "." is written with "..".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

enum class HelpBlockKind { paragraph, item, example };

struct HelpBlock {
    HelpBlockKind kind;
    std::string text; // paragraph lines joined by blanks; example lines joined by "\n"
};

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<std::string> keywords;
    std::vector<HelpBlock> blocks;
};

struct HelpIndexEntry {
    std::string keyword;
    int topic;
};

// A part of a body text: plain text, or a link to a topic.
struct HelpSpan {
    bool link = false;
    int topic = 0;
    std::string text; // for a link without its own text, empty: the caller shows the title
};

// Something in the file that could not be read; the rest of the file is still used.
struct HelpProblem {
    int line; // 1-based
    std::string message;
};

class CHelpFile {
public:
    // The largest file read, and the longest line kept (longer lines are cut).
    static constexpr std::size_t kMaxFileSize = 4u << 20;
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr int kMaxTopic = 65535;

    // Reads whatever can be read; never fails on bad input, which is listed in Problems().
    static CHelpFile Parse(std::string_view text);
    // Loads a file; false with `error` set when it cannot be read or is too large.
    static bool Load(const std::string& path, CHelpFile& out, std::string& error);

    const std::vector<HelpTopic>& Topics() const { return topics_; }
    const HelpTopic* FindTopic(int number) const;
    // Topic 0 when present, else the first topic; none for a file without topics.
    const HelpTopic* Contents() const;
    // Every keyword with its topic, sorted ignoring case, then by topic number.
    std::vector<HelpIndexEntry> Index() const;
    // The index entries whose keyword starts with `key`, ignoring case; all for an empty key.
    std::vector<HelpIndexEntry> MatchPartialKey(std::string_view key) const;
    const std::vector<HelpProblem>& Problems() const { return problems_; }

private:
    std::vector<HelpTopic> topics_;
    std::vector<HelpProblem> problems_;

    friend class HelpFileParser;
};

// Splits a body text into plain parts and links. A "[[" that does not form a valid link is
// plain text.
std::vector<HelpSpan> SplitHelpLinks(std::string_view text);

} // namespace tn
