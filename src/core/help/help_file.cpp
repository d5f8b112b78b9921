// Reading help files: topics, keywords, text blocks and links.
#include "core/help/help_file.h"

#include "core/files/ascii_text.h"
#include "core/files/readable_file.h"

#include <algorithm>
#include <charconv>

namespace tn {

namespace {

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AsciiLower(x) < AsciiLower(y);
    });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() &&
           EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

// A decimal number of the whole text within [0, max]; -1 otherwise.
int ParseNumber(std::string_view text, int max) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
        return -1;
    return value;
}

} // namespace

class HelpFileParser {
public:
    explicit HelpFileParser(CHelpFile& file) : file_(file) {}

    void Parse(std::string_view text) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos)
                end = text.size();
            ++lineNumber_;
            Line(text.substr(pos, end - pos));
            pos = end + 1;
        }
        EndTopic();
    }

private:
    void Problem(std::string message) {
        file_.problems_.push_back({lineNumber_, std::move(message)});
    }

    void Line(std::string_view line) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > CHelpFile::kMaxLineLength) {
            Problem("line too long, cut");
            line = line.substr(0, CHelpFile::kMaxLineLength);
        }
        if (line.starts_with("..")) {
            BodyLine(line.substr(1));
        } else if (line.starts_with(".")) {
            Directive(line.substr(1));
        } else {
            BodyLine(line);
        }
    }

    void Directive(std::string_view line) {
        std::size_t space = line.find_first_of(" \t");
        std::string_view name = line.substr(0, space);
        std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        if (name == "topic")
            StartTopic(rest);
        else if (name == "keywords")
            Keywords(rest);
        else if (name != "comment")
            Problem("unknown directive");
    }

    void StartTopic(std::string_view rest) {
        EndTopic();
        std::size_t space = rest.find_first_of(" \t");
        int number = ParseNumber(rest.substr(0, space), CHelpFile::kMaxTopic);
        if (number < 0) {
            Problem("bad topic number");
            return;
        }
        if (file_.FindTopic(number)) {
            Problem("topic " + std::to_string(number) + " defined twice; the first is kept");
            return;
        }
        current_ = HelpTopic{};
        current_.number = number;
        if (space != std::string_view::npos)
            current_.title = std::string(Trim(rest.substr(space)));
        inTopic_ = true;
    }

    void Keywords(std::string_view rest) {
        if (!inTopic_) {
            Problem("keywords outside a topic");
            return;
        }
        while (!rest.empty()) {
            std::size_t semicolon = rest.find(';');
            std::string_view keyword = Trim(rest.substr(0, semicolon));
            if (!keyword.empty())
                current_.keywords.emplace_back(keyword);
            if (semicolon == std::string_view::npos)
                break;
            rest.remove_prefix(semicolon + 1);
        }
    }

    void BodyLine(std::string_view line) {
        if (!inTopic_) {
            if (!Trim(line).empty())
                Problem("text outside a topic");
            return;
        }
        if (Trim(line).empty()) {
            open_ = false;
            return;
        }
        if (line.starts_with("  ")) {
            Append(HelpBlockKind::example, line, "\n");
        } else if (line.starts_with("- ")) {
            open_ = false;
            Append(HelpBlockKind::item, Trim(line.substr(2)), " ");
        } else {
            HelpBlockKind kind = open_ && current_.blocks.back().kind == HelpBlockKind::item
                                     ? HelpBlockKind::item
                                     : HelpBlockKind::paragraph;
            Append(kind, Trim(line), " ");
        }
    }

    // Continues the open block of the same kind, or starts a new one.
    void Append(HelpBlockKind kind, std::string_view text, const char* joiner) {
        if (open_ && current_.blocks.back().kind == kind) {
            current_.blocks.back().text.append(joiner).append(text);
        } else {
            current_.blocks.push_back({kind, std::string(text)});
            open_ = true;
        }
    }

    void EndTopic() {
        if (inTopic_)
            file_.topics_.push_back(std::move(current_));
        inTopic_ = false;
        open_ = false;
    }

    CHelpFile& file_;
    HelpTopic current_;
    bool inTopic_ = false;
    bool open_ = false; // the last block takes further lines
    int lineNumber_ = 0;
};

CHelpFile CHelpFile::Parse(std::string_view text) {
    CHelpFile file;
    HelpFileParser(file).Parse(text);
    return file;
}

// A help file that is no regular file (a FIFO, a device) is refused rather than waited on.
bool CHelpFile::Load(const std::string& path, CHelpFile& out, std::string& error) {
    CReadableFile in;
    if (int cause = in.Open(path); cause != 0) {
        error = cause == kNotARegularFile ? "cannot be read" : "cannot be opened";
        return false;
    }
    std::string text;
    text.resize(kMaxFileSize + 1);
    std::size_t got = 0;
    if (in.Read(text.data(), text.size(), got) != 0) {
        error = "cannot be read";
        return false;
    }
    text.resize(got);
    if (text.size() > kMaxFileSize) {
        error = "is too large";
        return false;
    }
    out = Parse(text);
    return true;
}

const HelpTopic* CHelpFile::FindTopic(int number) const {
    for (const HelpTopic& topic : topics_)
        if (topic.number == number)
            return &topic;
    return nullptr;
}

const HelpTopic* CHelpFile::Contents() const {
    if (const HelpTopic* contents = FindTopic(0))
        return contents;
    return topics_.empty() ? nullptr : &topics_.front();
}

std::vector<HelpIndexEntry> CHelpFile::Index() const {
    std::vector<HelpIndexEntry> index;
    for (const HelpTopic& topic : topics_)
        for (const std::string& keyword : topic.keywords)
            index.push_back({keyword, topic.number});
    std::stable_sort(index.begin(), index.end(),
                     [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                         if (LessIgnoringCase(a.keyword, b.keyword))
                             return true;
                         if (LessIgnoringCase(b.keyword, a.keyword))
                             return false;
                         return a.topic < b.topic;
                     });
    return index;
}

std::vector<HelpIndexEntry> CHelpFile::MatchPartialKey(std::string_view key) const {
    std::vector<HelpIndexEntry> matches = Index();
    std::string_view trimmed = Trim(key);
    std::erase_if(matches, [trimmed](const HelpIndexEntry& entry) {
        return !StartsWithIgnoringCase(entry.keyword, trimmed);
    });
    return matches;
}

std::vector<HelpSpan> SplitHelpLinks(std::string_view text) {
    std::vector<HelpSpan> spans;
    std::string plain;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find("[[", pos);
        std::size_t close = open == std::string_view::npos ? open : text.find("]]", open + 2);
        if (close == std::string_view::npos) {
            plain.append(text.substr(pos));
            break;
        }
        std::string_view inner = text.substr(open + 2, close - open - 2);
        std::size_t bar = inner.find('|');
        int topic = ParseNumber(inner.substr(0, bar), CHelpFile::kMaxTopic);
        if (topic < 0) {
            plain.append(text.substr(pos, open + 2 - pos));
            pos = open + 2;
            continue;
        }
        plain.append(text.substr(pos, open - pos));
        if (!plain.empty())
            spans.push_back({false, 0, std::move(plain)});
        plain.clear();
        std::string label =
            bar == std::string_view::npos ? std::string{} : std::string(inner.substr(bar + 1));
        spans.push_back({true, topic, std::move(label)});
        pos = close + 2;
    }
    if (!plain.empty())
        spans.push_back({false, 0, std::move(plain)});
    return spans;
}

} // namespace tn
