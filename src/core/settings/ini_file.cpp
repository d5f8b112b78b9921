// Parsing, lookup and line-preserving edits of an initialisation file.
#include "core/settings/ini_file.h"

#include "core/files/ascii_text.h"
#include "core/files/readable_file.h"
#include "core/files/safe_file_writer.h"

#include <algorithm>
#include <unordered_set>

namespace tn {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

struct LineParts {
    enum Kind { other, header, key } kind = other;
    std::string_view name;
    std::size_t valueBegin = 0; // after the "=" and the blanks following it
    std::size_t valueEnd = 0;   // after the last non-blank character of the value
};

LineParts ParseLine(std::string_view text) {
    LineParts parts;
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    if (first == text.size() || text[first] == ';')
        return parts;
    if (text[first] == '[') {
        std::string_view inside = text.substr(first + 1);
        std::size_t close = inside.rfind(']');
        parts.kind = LineParts::header;
        parts.name = Trim(inside.substr(0, close));
        return parts;
    }
    std::size_t equals = text.find('=', first);
    if (equals == std::string_view::npos)
        return parts;
    parts.name = Trim(text.substr(first, equals - first));
    if (parts.name.empty())
        return parts;
    parts.kind = LineParts::key;
    std::size_t begin = equals + 1;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    parts.valueBegin = begin;
    parts.valueEnd = end;
    return parts;
}

bool HasLineBreakOrBlankEdges(std::string_view name) {
    return name.empty() || name.find_first_of("\r\n") != std::string_view::npos ||
           Trim(name).size() != name.size();
}

bool IsWritableSectionName(std::string_view name) {
    return !HasLineBreakOrBlankEdges(name) && name.find(']') == std::string_view::npos;
}

bool IsWritableKeyName(std::string_view name) {
    return !HasLineBreakOrBlankEdges(name) && name.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';';
}

std::string_view LineEndText(bool crlf) {
    return crlf ? "\r\n" : "\n";
}

} // namespace

CIniFile::LoadResult CIniFile::Load(const std::string& path) {
    std::string bytes;
    ReadResult result = ReadWholeFile(path, bytes);
    Parse(bytes);
    unreadable_ = result == ReadResult::unreadable;
    switch (result) {
    case ReadResult::read:
        return LoadResult::loaded;
    case ReadResult::missing:
        return LoadResult::missing;
    case ReadResult::unreadable:
        break;
    }
    return LoadResult::unreadable;
}

void CIniFile::Parse(std::string_view bytes) {
    sections_.assign(1, Section{});
    style_ = LineEnd::lf;
    modified_ = false;
    unreadable_ = false;
    bool styleSeen = false;
    while (!bytes.empty()) {
        std::size_t newline = bytes.find('\n');
        Line line;
        std::string_view text = bytes.substr(0, newline);
        if (newline != std::string_view::npos) {
            line.end = LineEnd::lf;
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                line.end = LineEnd::crlf;
            }
            if (!styleSeen)
                style_ = line.end;
            styleSeen = true;
        }
        line.text = std::string(text);
        bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
        LineParts parts = ParseLine(line.text);
        if (parts.kind == LineParts::header) {
            Section section;
            section.hasHeader = true;
            section.name = std::string(parts.name);
            sections_.push_back(std::move(section));
        }
        sections_.back().lines.push_back(std::move(line));
    }
    IndexSections();
}

void CIniFile::IndexSection(std::size_t index) {
    Section& section = sections_[index];
    section.keys.clear();
    section.lastKeyLine = 0;
    for (std::size_t i = section.hasHeader ? 1 : 0; i < section.lines.size(); ++i) {
        LineParts parts = ParseLine(section.lines[i].text);
        if (parts.kind != LineParts::key)
            continue;
        section.keys.emplace(AsciiLowered(parts.name), i);
        section.lastKeyLine = i;
    }
}

void CIniFile::IndexSections() {
    firstSection_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        IndexSection(i);
        if (sections_[i].hasHeader)
            firstSection_.emplace(AsciiLowered(sections_[i].name), i);
    }
}

std::string CIniFile::Bytes() const {
    std::string bytes;
    for (const Section& section : sections_)
        for (const Line& line : section.lines) {
            bytes += line.text;
            if (line.end != LineEnd::none)
                bytes += LineEndText(line.end == LineEnd::crlf);
        }
    return bytes;
}

bool CIniFile::Save(const std::string& path, int* cause) {
    if (!modified_)
        return true;
    if (unreadable_) {
        if (cause)
            *cause = kUnreadableCause;
        return false;
    }
    CSafeFileWriter writer(path);
    if (!writer.Open() || !writer.Write(Bytes()) || !writer.Commit()) {
        if (cause)
            *cause = writer.FailureCause();
        return false;
    }
    modified_ = false;
    return true;
}

const CIniFile::Section* CIniFile::FindSection(std::string_view name) const {
    if (name.empty())
        return nullptr;
    auto found = firstSection_.find(AsciiLowered(name));
    return found == firstSection_.end() ? nullptr : &sections_[found->second];
}

std::vector<std::string> CIniFile::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    const Section* found = FindSection(section);
    if (!found)
        return names;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 1; i < found->lines.size(); ++i) {
        LineParts parts = ParseLine(found->lines[i].text);
        if (parts.kind == LineParts::key && seen.insert(AsciiLowered(parts.name)).second)
            names.emplace_back(parts.name);
    }
    return names;
}

bool CIniFile::GetValue(std::string_view section, std::string_view key, std::string& out,
                        std::size_t bufferSize) const {
    out.clear();
    const Section* found = FindSection(section);
    if (!found)
        return false;
    auto line = found->keys.find(AsciiLowered(key));
    if (line == found->keys.end())
        return false;
    const std::string& text = found->lines[line->second].text;
    LineParts parts = ParseLine(text);
    std::size_t length = parts.valueEnd - parts.valueBegin;
    if (bufferSize == 0)
        return true;
    out.assign(text, parts.valueBegin, std::min(length, bufferSize - 1));
    return true;
}

CIniFile::Line CIniFile::NewLine(std::string text) const {
    return Line{std::move(text), style_};
}

// Gives the file's last line a line end, so that lines can follow it.
void CIniFile::EndLastLine() {
    for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
        if (section->lines.empty())
            continue;
        Line& last = section->lines.back();
        if (last.end == LineEnd::none)
            last.end = style_;
        return;
    }
}

void CIniFile::AppendSection(std::string_view name, std::string_view key, std::string_view value) {
    EndLastLine();
    Section& last = sections_.back();
    if (!last.lines.empty() && !Trim(last.lines.back().text).empty())
        last.lines.push_back(NewLine({})); // a blank line before the new header
    Section section;
    section.hasHeader = true;
    section.name = std::string(name);
    section.lines.push_back(NewLine("[" + std::string(name) + "]"));
    section.lines.push_back(NewLine(std::string(key) + "=" + std::string(value)));
    sections_.push_back(std::move(section));
    IndexSection(sections_.size() - 1);
    firstSection_.emplace(AsciiLowered(name), sections_.size() - 1);
}

bool CIniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsWritableSectionName(section) || !IsWritableKeyName(key))
        return false;
    value = value.substr(0, value.find('\n'));
    auto found = firstSection_.find(AsciiLowered(section));
    if (found == firstSection_.end()) {
        AppendSection(section, key, value);
        modified_ = true;
        return true;
    }
    Section& target = sections_[found->second];
    auto keyLine = target.keys.find(AsciiLowered(key));
    if (keyLine != target.keys.end()) {
        std::string& text = target.lines[keyLine->second].text;
        LineParts parts = ParseLine(text);
        if (std::string_view(text).substr(parts.valueBegin, parts.valueEnd - parts.valueBegin) ==
            value)
            return true;
        text = text.substr(0, parts.valueBegin) + std::string(value);
        modified_ = true;
        return true;
    }
    // Only lines that are not key lines follow the last key line, so inserting after it
    // leaves the recorded key positions valid.
    std::size_t at = target.lastKeyLine;
    Line& before = target.lines[at];
    if (before.end == LineEnd::none)
        before.end = style_;
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(at + 1),
                        NewLine(std::string(key) + "=" + std::string(value)));
    target.lastKeyLine = at + 1;
    target.keys.emplace(AsciiLowered(key), at + 1);
    modified_ = true;
    return true;
}

bool CIniFile::EraseKey(std::string_view section, std::string_view key) {
    std::string sectionName = AsciiLowered(section);
    std::string keyName = AsciiLowered(key);
    bool erased = false;
    if (sectionName.empty())
        return false;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        Section& s = sections_[i];
        if (!s.hasHeader || AsciiLowered(s.name) != sectionName || !s.keys.contains(keyName))
            continue;
        std::erase_if(s.lines, [&](const Line& line) {
            LineParts parts = ParseLine(line.text);
            return parts.kind == LineParts::key && AsciiLowered(parts.name) == keyName;
        });
        IndexSection(i);
        erased = true;
    }
    modified_ = modified_ || erased;
    return erased;
}

bool CIniFile::EraseSection(std::string_view section) {
    std::string name = AsciiLowered(section);
    std::size_t before = sections_.size();
    if (name.empty())
        return false;
    // The lines before the first header are never a section of any name.
    std::erase_if(sections_,
                  [&](const Section& s) { return s.hasHeader && AsciiLowered(s.name) == name; });
    if (sections_.size() == before)
        return false;
    IndexSections();
    modified_ = true;
    return true;
}

} // namespace tn
