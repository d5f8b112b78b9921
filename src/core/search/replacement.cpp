// BuildReplacement: the replacement template with its escapes and case modes.
#include "core/editor/case_mapping.h"
#include "core/files/utf8_text.h"
#include "core/search/find_replace.h"

#include <new>

namespace tn {
namespace {

enum class CaseMode { none, upperNext, upperAll, lowerNext, lowerAll };

// Appends text in the current case mode. A case change maps whole characters only, so that it
// never splits a multi-byte character; text without one is appended as it is.
class Appender {
public:
    explicit Appender(std::size_t room) { out_.reserve(room); }

    void Append(std::string_view text) {
        if (text.empty())
            return;
        if (mode_ == CaseMode::upperNext || mode_ == CaseMode::lowerNext) {
            std::size_t length = Utf8CharLength(text, 0);
            std::string c(text.substr(0, length));
            mode_ == CaseMode::upperNext ? ToUpperText(c) : ToLowerText(c);
            out_ += c;
            mode_ = CaseMode::none;
            text.remove_prefix(length);
        }
        if (mode_ == CaseMode::none || text.empty()) {
            out_.append(text);
            return;
        }
        std::string changed(text);
        mode_ == CaseMode::upperAll ? ToUpperText(changed) : ToLowerText(changed);
        out_ += changed;
    }
    void SetMode(CaseMode mode) { mode_ = mode; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
    CaseMode mode_ = CaseMode::none;
};

// The text of span `index`: nothing when it is unset, empty or outside the text.
std::string_view SpanText(const MatchSpans& spans, int index, std::string_view text) {
    std::int64_t from = spans.start[index];
    std::int64_t to = spans.end[index];
    auto size = static_cast<std::int64_t>(text.size());
    if (from < 0 || to <= from || to > size)
        return {};
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// One escape (the byte after a backslash at `at`); returns the bytes it used.
std::size_t Escape(std::string_view templ, std::size_t at, const MatchSpans& spans,
                   std::string_view text, IClipboard& clipboard, Appender& out) {
    char c = templ[at];
    if (c >= '0' && c <= '9') {
        out.Append(SpanText(spans, c - '0', text));
        return 1;
    }
    std::string pasted;
    switch (c) {
    case 'u':
        out.SetMode(CaseMode::upperNext);
        return 1;
    case 'U':
        out.SetMode(CaseMode::upperAll);
        return 1;
    case 'l':
        out.SetMode(CaseMode::lowerNext);
        return 1;
    case 'L':
        out.SetMode(CaseMode::lowerAll);
        return 1;
    case 'e':
    case 'E':
        out.SetMode(CaseMode::none);
        return 1;
    case 'n':
        out.Append("\r\n");
        return 1;
    case 't':
        out.Append("\t");
        return 1;
    case 'p':
        if (clipboard.GetText(pasted))
            out.Append(pasted);
        return 1;
    default: {
        std::size_t length = Utf8CharLength(templ, at);
        out.Append(templ.substr(at, length));
        return length;
    }
    }
}

} // namespace

std::optional<std::string> BuildReplacement(const FindState& state, std::string_view text,
                                            IClipboard& clipboard) {
    try {
        const std::string& templ = state.replaceText;
        Appender out(templ.size());
        for (std::size_t i = 0; i < templ.size();) {
            if (templ[i] == '&') {
                out.Append(SpanText(state.spans, 0, text));
                ++i;
            } else if (templ[i] == '\\' && i + 1 < templ.size()) {
                i += 1 + Escape(templ, i + 1, state.spans, text, clipboard, out);
            } else if (templ[i] == '\\') {
                out.Append("\\");
                ++i;
            } else {
                std::size_t length = Utf8CharLength(templ, i);
                out.Append(std::string_view(templ).substr(i, length));
                i += length;
            }
        }
        return out.Take();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::string> BuildReplacement(const FindContext& context, const FindState& state) {
    return BuildReplacement(state, context.edit.Buffer().GetText(), context.clipboard);
}

} // namespace tn
