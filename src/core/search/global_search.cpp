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
#include "core/search/piece_filter.h"
#include "core/search/search_list.h"

#include <new>
#include <optional>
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

void AppendMatchLine(std::string& lines, const std::string& shownName, std::int64_t line,
                     std::string_view piece) {
    lines.append(shownName);
    lines += '(';
    lines.append(std::to_string(line));
    lines.append("): ");
    lines.append(piece);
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
    return static_cast<const CPieceFilter*>(context)->FindCandidate(text);
}

// Searches a line, or a part of a long one: where a match begins, -1 or -2 as SearchRegex.
std::int64_t SearchPart(CompiledRegex& pattern, const CPieceFilter& filter, const LinePart& part) {
    const auto size = static_cast<std::int64_t>(part.text.size());
    if (part.lineEnd) {
        // No match begins before the earliest start the filter sees for its candidate.
        std::int64_t start =
            part.newLine
                ? static_cast<std::int64_t>(filter.EarliestStart(part.text, part.candidate))
                : static_cast<std::int64_t>(part.from);
        return SearchRegex(pattern, part.text.data(), size, start, size - start, nullptr);
    }
    MatchSpans spans;
    std::int64_t found =
        SearchRegex(pattern, part.text.data(), size, static_cast<std::int64_t>(part.from),
                    static_cast<std::int64_t>(part.starts), &spans);
    // A match reaching the end of a part that is not the line's end may hold there only
    // because the text ends ("$", "\>"): it is not taken.
    if (found >= 0 && spans.end[0] == size)
        return -1;
    return found;
}

// Threads that read folders ahead of the walk when the files are searched on workers: the
// walk of a large tree takes about as long as searching it.
int FolderReaders(int threads) {
    return WorkerCount(threads) > 1 ? 3 : 0;
}

} // namespace

FileSearchResult SearchFile(const std::string& name, const std::string& shownName, bool listLines,
                            CompiledRegex& pattern, CSearchFile& file,
                            const FileSearchControl& control) {
    FileSearchResult result;
    if (!pattern.firstByteMapValid)
        BuildFirstByteMap(pattern);
    try {
        file.Open(name, control.knownRegular);
        if (control.yield)
            file.SetYield(control.yield);
        LinePart part;
        std::int64_t line = 0;
        std::int64_t matchedLine = 0;
        // Lines without a byte where a match could begin are only counted.
        std::optional<CPieceFilter> own;
        const CPieceFilter* filter = control.filter ? control.filter : &own.emplace(pattern);
        while (file.NextCandidatePart(FindCandidate, filter, part, line)) {
            if (part.newLine)
                ++line;
            else if (line == matchedLine)
                continue; // the rest of a long line that matched already
            if (part.newLine && part.lineEnd && part.text.empty())
                continue;
            std::int64_t found = SearchPart(pattern, *filter, part);
            if (found == -2) {
                // Whether this line matches is not known; one such line ends the file, so
                // that a pattern this costly costs one give-up per file at most.
                result.gaveUpLine = line;
                break;
            }
            if (found < 0)
                continue;
            matchedLine = line;
            ++result.matchingLines;
            if (!listLines)
                continue;
            AppendMatchLine(result.lines, shownName, line, part.head);
            if (control.flush && result.lines.size() >= control.flushBytes)
                control.flush(result.lines);
        }
        result.cancelled = file.Stopped();
        file.Close();
    } catch (const CFileException& error) {
        result.failed = true;
        result.cause = error.cause;
    } catch (const CYieldException&) {
        result.cancelled = true;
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
    // The count of a file cut short by a cancel would be wrong.
    if (!listLines && result.matchingLines > 0 && !result.cancelled)
        log.AppendLine(name + ": " + std::to_string(result.matchingLines));
    return result.matchingLines > 0;
}

GrepResult SearchFiles(const GrepRequest& request, const CompiledRegex& pattern, IGrepLogHost& host,
                       const UserInterface& ui, const GrepOptions& options) {
    CountingMessageBox messages(ui.messages);
    UserInterface counted{messages, ui.beeper, ui.status};
    SearchList list = ListSearchFiles(request, counted);
    std::string logDirectory = list.directory;
    ILogSink& log = host.OpenLog(
        Format(LoadString(str::kGrepTitle).c_str(), request.searchFor.c_str()), logDirectory);
    CNoYield noYield;
    IYieldHook& yield = options.yield ? *options.yield : noYield;
    GrepResult result;
    bool completed = false;
    try {
        completed = SearchFilesInOrder(
            MakeItemSource(list, logDirectory, FolderReaders(options.threads)), request.listLines,
            pattern, options.threads, yield,
            [&](const SearchItem& item, FileSearchResult& file, bool complete) {
                if (!complete)
                    DeliverLines(file.lines, log);
                else {
                    if (DeliverFileResult(file, item.name, request.listLines, log, counted))
                        ++result.matchedFiles;
                    if (file.gaveUpLine > 0)
                        ++result.gaveUpFiles;
                }
            });
    } catch (const CYieldException&) {
        completed = false;
    } catch (...) {
        host.CloseLog(result.matchedFiles > 0);
        throw;
    }
    host.CloseLog(result.matchedFiles > 0);
    result.errors = messages.count;
    if (!completed) {
        ReportCancelled(ui, kDefaultBeep);
        result.outcome = GrepOutcome::cancelled;
    } else {
        result.outcome = result.matchedFiles > 0  ? GrepOutcome::matched
                         : result.gaveUpFiles > 0 ? GrepOutcome::gaveUp
                                                  : GrepOutcome::notFound;
    }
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
        result = SearchFiles(request, pattern, host, ui, options);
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
