// Global search: compiling, checking the directory, listing the files, searching them in order.
#include "core/search/global_search.h"

#include "core/files/file_dir.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/platform/file_exception.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/search/ordered_search.h"

#include <new>
#include <string_view>

namespace tn {
namespace {

// Passes messages on and counts them: while files are listed and searched, every message is
// the report of something that could not be read.
class CountingMessageBox final : public IMessageBox {
public:
    explicit CountingMessageBox(IMessageBox& inner) : inner_(inner) {}
    int ShowMessage(const std::string& text, unsigned style) override {
        ++count;
        return inner_.ShowMessage(text, style);
    }
    int count = 0;

private:
    IMessageBox& inner_;
};

// The log shows a piece as text, so it ends at a NUL byte.
std::string_view AsText(std::string_view piece) {
    return piece.substr(0, piece.find('\0'));
}

void AppendMatchLine(std::string& lines, const std::string& shownName, std::int64_t line,
                     std::string_view piece) {
    lines.append(shownName);
    lines += '(';
    lines.append(std::to_string(line));
    lines.append("): ");
    lines.append(AsText(piece));
    lines += '\n';
}

void DeliverLines(std::string_view lines, ILogSink& log) {
    while (!lines.empty()) {
        std::size_t end = lines.find('\n');
        log.AppendLine(lines.substr(0, end));
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
}

std::size_t FindCandidate(const void* context, std::string_view text) {
    const auto& pattern = *static_cast<const CompiledRegex*>(context);
    auto size = static_cast<std::int64_t>(text.size());
    return static_cast<std::size_t>(FindMatchCandidate(pattern, text.data(), size));
}

} // namespace

FileSearchResult SearchFile(const std::string& name, const std::string& shownName, bool listLines,
                            CompiledRegex& pattern, CSearchFile& file) {
    FileSearchResult result;
    if (!pattern.firstByteMapValid)
        BuildFirstByteMap(pattern);
    try {
        file.Open(name);
        std::string_view piece;
        std::int64_t line = 0;
        // Pieces without a byte where a match could begin are only counted.
        while (file.NextCandidatePiece(FindCandidate, &pattern, piece, line)) {
            ++line;
            if (!piece.empty() && piece.back() == '\n')
                piece.remove_suffix(1);
            if (piece.empty())
                continue;
            auto size = static_cast<std::int64_t>(piece.size());
            std::int64_t found = SearchRegex(pattern, piece.data(), size, 0, size, nullptr);
            if (found == -2) {
                // Whether this line matches is not known; one such line ends the file, so
                // that a pattern this costly costs one give-up per file at most.
                result.gaveUpLine = line;
                break;
            }
            if (found < 0)
                continue;
            ++result.matchingLines;
            if (listLines)
                AppendMatchLine(result.lines, shownName, line, piece);
        }
        file.Close();
    } catch (const CFileException& error) {
        result.failed = true;
        result.cause = error.cause;
    }
    return result;
}

bool DeliverFileResult(const FileSearchResult& result, const std::string& name, bool listLines,
                       ILogSink& log, const UserInterface& ui) {
    DeliverLines(result.lines, log);
    if (result.failed)
        ReportFileError(ui, name, result.cause, MB_ICONSTOP);
    if (result.gaveUpLine > 0)
        MessageBoxFormat(ui, MB_ICONSTOP, str::kSearchGaveUpAtLine, name.c_str(),
                         static_cast<long long>(result.gaveUpLine));
    if (!listLines && result.matchingLines > 0)
        log.AppendLine(name + ": " + std::to_string(result.matchingLines));
    return result.matchingLines > 0;
}

GrepResult SearchFiles(const std::string& fileList, const std::string& directory, bool listLines,
                       const std::string& patternText, const CompiledRegex& pattern,
                       IGrepLogHost& host, const UserInterface& ui, const GrepOptions& options) {
    CountingMessageBox messages(ui.messages);
    UserInterface counted{messages, ui.beeper, ui.status};
    CFileDir list(counted);
    list.Expand({directory, fileList});
    std::string logDirectory;
    ILogSink& log = host.OpenLog(Format(LoadString(str::kGrepTitle).c_str(), patternText.c_str()),
                                 logDirectory);
    GrepResult result;
    try {
        const std::vector<std::string>& names = list.Names();
        std::vector<std::string> shown;
        shown.reserve(names.size());
        for (const std::string& name : names)
            shown.push_back(GetRelativeName(logDirectory, name));
        SearchFilesInOrder(names, shown, listLines, pattern, options.threads,
                           [&](std::size_t i, FileSearchResult& file) {
                               if (DeliverFileResult(file, names[i], listLines, log, counted))
                                   ++result.matchedFiles;
                               if (file.gaveUpLine > 0)
                                   ++result.gaveUpFiles;
                           });
    } catch (...) {
        host.CloseLog(result.matchedFiles > 0);
        throw;
    }
    host.CloseLog(result.matchedFiles > 0);
    result.errors = messages.count;
    result.outcome = result.matchedFiles > 0 ? GrepOutcome::matched
                     : result.gaveUpFiles > 0  ? GrepOutcome::gaveUp
                                               : GrepOutcome::notFound;
    return result;
}

GrepResult RunGlobalSearch(const GrepRequest& request, IGrepLogHost& host, const UserInterface& ui,
                           const GrepOptions& options) {
    GrepResult result;
    try {
        CompiledRegex pattern;
        int error =
            CompileSearchPattern(request.searchFor, request.matchCase, request.wholeWord, pattern);
        if (error != kRegexOk) {
            ui.messages.ShowMessage(CompileErrorText(error), MB_ICONEXCLAMATION);
            result.outcome = GrepOutcome::badPattern;
            return result;
        }
        if (!request.searchDirectory.empty() && !IsDirectory(request.searchDirectory)) {
            ui.messages.ShowMessage(FileErrorText(CFileException::badPath), MB_ICONSTOP);
            result.outcome = GrepOutcome::badDirectory;
            return result;
        }
        result = SearchFiles(request.fileList, request.searchDirectory, request.listLines,
                             request.searchFor, pattern, host, ui, options);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
        result.outcome = GrepOutcome::outOfMemory;
        return result;
    }
    if (result.outcome == GrepOutcome::notFound)
        MessageBoxFormat(ui, MB_ICONINFORMATION, str::kCannotFind, request.searchFor.c_str());
    return result;
}

} // namespace tn
