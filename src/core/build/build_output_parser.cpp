// Recognising the lines of a build's output.
#include "core/build/build_output_parser.h"

#include "core/build/escape_codes.h"

#include <algorithm>
#include <array>

namespace tn {

namespace {

// The most of a CMake message's text kept for the status bar.
constexpr std::size_t kMaxCMakeText = 400;

// More digits than this are no line number (and would overflow).
constexpr std::size_t kMaxDigits = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The decimal number at `i` (moved past it); none without digits or with too many.
std::optional<int> ReadNumber(std::string_view text, std::size_t& i) {
    std::size_t start = i;
    int value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < kMaxDigits)
        value = value * 10 + (text[i++] - '0');
    if (i == start || (i < text.size() && IsDigit(text[i])))
        return std::nullopt;
    return value;
}

// "NAME:LINE" or "NAME:LINE:COLUMN" at the start of `text`, the name being everything before
// the first colon that a line number follows. `end` is set past the position.
std::optional<LinePosition> ReadPosition(std::string_view text, std::size_t& end) {
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
         colon = text.find(':', colon + 1)) {
        if (colon == 0 || colon + 1 >= text.size() || !IsDigit(text[colon + 1]))
            continue;
        std::size_t i = colon + 1;
        std::optional<int> line = ReadNumber(text, i);
        if (!line || *line == 0)
            return std::nullopt;
        LinePosition position;
        position.name = text.substr(0, colon);
        position.line = *line;
        if (i + 1 < text.size() && text[i] == ':' && IsDigit(text[i + 1])) {
            std::size_t j = i + 1;
            if (std::optional<int> column = ReadNumber(text, j)) {
                position.column = *column;
                i = j;
            }
        }
        end = i;
        return position;
    }
    return std::nullopt;
}

struct KindWord {
    std::string_view word;
    MessageKind kind;
};

constexpr std::array<KindWord, 5> kKindWords{{
    {": error: ", MessageKind::error},
    {": fatal error: ", MessageKind::error},
    {": warning: ", MessageKind::warning},
    {": note: ", MessageKind::note},
    {": *** ", MessageKind::error}, // make's own errors in a makefile
}};

std::optional<LinePosition> ParseDiagnostic(std::string_view line) {
    std::size_t end = 0;
    std::optional<LinePosition> position = ReadPosition(line, end);
    if (!position)
        return std::nullopt;
    std::string_view rest = line.substr(end);
    for (const KindWord& kind : kKindWords)
        if (StartsWith(rest, kind.word)) {
            position->kind = kind.kind;
            position->text = rest.substr(kind.word.size());
            if (kind.kind == MessageKind::error && kind.word == ": *** ")
                position->text = rest.substr(2);
            return position;
        }
    return std::nullopt;
}

// "In file included from NAME:LINE:COLUMN," and the "from NAME:LINE," lines below it.
std::optional<LinePosition> ParseIncludedFrom(std::string_view line) {
    constexpr std::string_view kFirst = "In file included from ";
    constexpr std::string_view kMore = "from ";
    std::string_view rest;
    if (StartsWith(line, kFirst)) {
        rest = line.substr(kFirst.size());
    } else {
        std::size_t text = line.find_first_not_of(' ');
        if (text == 0 || text == std::string_view::npos || !StartsWith(line.substr(text), kMore))
            return std::nullopt;
        rest = line.substr(text + kMore.size());
    }
    std::size_t end = 0;
    std::optional<LinePosition> position = ReadPosition(rest, end);
    // GCC ends each line of the chain with ":" or ",".
    if (!position || end + 1 != rest.size() || (rest[end] != ':' && rest[end] != ','))
        return std::nullopt;
    position->kind = MessageKind::note;
    position->text = line;
    return position;
}

struct CMakeWord {
    std::string_view word;
    MessageKind kind;
};

constexpr std::array<CMakeWord, 4> kCMakeWords{{
    {"CMake Error at ", MessageKind::error},
    {"CMake Warning at ", MessageKind::warning},
    {"CMake Warning (dev) at ", MessageKind::warning},
    {"CMake Deprecation Warning at ", MessageKind::warning},
}};

// "CMake Error at NAME:LINE (command):" and "CMake Error at NAME:LINE:" (a parse error).
std::optional<LinePosition> ParseCMakeMessage(std::string_view line) {
    for (const CMakeWord& word : kCMakeWords) {
        if (!StartsWith(line, word.word))
            continue;
        std::string_view rest = line.substr(word.word.size());
        std::size_t end = 0;
        std::optional<LinePosition> position = ReadPosition(rest, end);
        if (!position)
            return std::nullopt;
        position->kind = word.kind;
        position->text = line;
        position->cmake = true;
        return position;
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<LinePosition> ParseMessageLine(std::string_view line) {
    if (line.empty())
        return std::nullopt;
    if (line.front() == 'C')
        if (std::optional<LinePosition> cmake = ParseCMakeMessage(line))
            return cmake;
    if (std::optional<LinePosition> included = ParseIncludedFrom(line))
        return included;
    return ParseDiagnostic(line);
}

std::optional<DirectoryChange> ParseDirectoryLine(std::string_view line) {
    constexpr std::string_view kEntering = ": Entering directory ";
    constexpr std::string_view kLeaving = ": Leaving directory ";
    DirectoryChange change;
    std::size_t at = line.find(kEntering);
    std::size_t skip = kEntering.size();
    if (at == std::string_view::npos) {
        at = line.find(kLeaving);
        skip = kLeaving.size();
        change.leaving = true;
    }
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    std::string_view program = line.substr(0, at);
    change.ninja = program == "ninja";
    if (!change.ninja && program.find("make") == std::string_view::npos)
        return std::nullopt;
    std::string_view quoted = line.substr(at + skip);
    if (quoted.size() < 3 || (quoted.front() != '\'' && quoted.front() != '`') ||
        quoted.back() != '\'')
        return std::nullopt;
    change.folder = quoted.substr(1, quoted.size() - 2);
    return change;
}

CBuildOutputParser::CBuildOutputParser(CBuildMessages& messages) : messages_(messages) {
    UpdateSearchOrder();
}

void CBuildOutputParser::StartCommand(const std::string& folder) {
    runFolder_ = JoinAndNormalise("/", folder);
    entered_.clear();
    seen_.clear();
    pendingCMakeText_.reset();
    UpdateSearchOrder();
}

std::string CBuildOutputParser::AddLine(std::string_view raw, std::size_t logLine) {
    std::string line = StripEscapes(raw);
    AddPlainLine(line, logLine);
    return line;
}

void CBuildOutputParser::AddPlainLine(std::string_view line, std::size_t logLine) {
    if (pendingCMakeText_)
        TakeCMakeText(line);
    if (std::optional<DirectoryChange> change = ParseDirectoryLine(line)) {
        if (change->leaving)
            LeaveFolder(change->folder);
        else
            EnterFolder(JoinAndNormalise(searchOrder_.front(), change->folder));
        return;
    }
    std::optional<LinePosition> position = ParseMessageLine(line);
    if (!position)
        return;
    BuildMessage message;
    message.logLine = logLine;
    message.file = resolver_.Resolve(position->name, searchOrder_);
    message.line = position->line;
    message.column = position->column;
    message.kind = position->kind;
    message.text = std::string(position->text);
    messages_.Add(std::move(message));
    if (position->cmake) {
        pendingCMakeText_ = messages_.All().size() - 1;
        cmakeText_.clear();
        cmakeBlankLines_ = 0;
    }
}

// CMake writes a message's text indented on the lines after its position, in paragraphs apart
// by one blank line, and ends it with two; the text is gathered into one line for the status
// bar.
void CBuildOutputParser::TakeCMakeText(std::string_view line) {
    std::string_view text = Trimmed(line);
    if (text.empty()) {
        if (++cmakeBlankLines_ >= 2)
            pendingCMakeText_.reset();
        return;
    }
    cmakeBlankLines_ = 0;
    if (line.front() != ' ' && line.front() != '\t') {
        pendingCMakeText_.reset();
        return;
    }
    if (cmakeText_.size() >= kMaxCMakeText)
        return;
    if (!cmakeText_.empty())
        cmakeText_ += ' ';
    cmakeText_.append(text.substr(0, kMaxCMakeText - cmakeText_.size()));
    messages_.SetLatestText(cmakeText_);
}

void CBuildOutputParser::EnterFolder(std::string folder) {
    if (std::find(seen_.begin(), seen_.end(), folder) == seen_.end())
        seen_.push_back(folder);
    entered_.push_back(std::move(folder));
    UpdateSearchOrder();
}

void CBuildOutputParser::LeaveFolder(std::string_view folder) {
    // Under make -j the leaving lines of sub-makes come in any order: the latest entry of
    // that folder goes, wherever it is on the stack.
    std::string full = JoinAndNormalise(runFolder_, folder);
    auto found = std::find(entered_.rbegin(), entered_.rend(), full);
    if (found != entered_.rend())
        entered_.erase(std::next(found).base());
    UpdateSearchOrder();
}

// Where a relative name is looked for: the innermost folder entered, the others entered from
// the inside out, the folders entered before and left, then the folder the tool started in.
void CBuildOutputParser::UpdateSearchOrder() {
    searchOrder_.clear();
    auto add = [this](const std::string& folder) {
        if (std::find(searchOrder_.begin(), searchOrder_.end(), folder) == searchOrder_.end())
            searchOrder_.push_back(folder);
    };
    for (auto it = entered_.rbegin(); it != entered_.rend(); ++it)
        add(*it);
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
        add(*it);
    add(runFolder_.empty() ? std::string("/") : runFolder_);
}

} // namespace tn
