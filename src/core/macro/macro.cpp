// A keyboard macro and its stored form.
#include "core/macro/macro.h"

#include "core/files/ascii_text.h"
#include "core/resources/command_table.h"

#include <charconv>

namespace tn {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, std::string_view value) {
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        default:
            if (byte < 0x20 || byte >= 0x7F) {
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
}

// One escaped value up to an unescaped ";" (or the end); false on a bad escape.
bool TakeValue(std::string_view& in, std::string& value) {
    while (!in.empty() && in.front() != ';') {
        char c = in.front();
        in.remove_prefix(1);
        if (c != '\\') {
            value += c;
            continue;
        }
        if (in.empty())
            return false;
        c = in.front();
        in.remove_prefix(1);
        switch (c) {
        case 'r':
            value += '\r';
            break;
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        case 'b':
            value += '\b';
            break;
        case 'x': {
            if (in.size() < 2 || HexDigitValue(in[0]) < 0 || HexDigitValue(in[1]) < 0)
                return false;
            value += static_cast<char>(HexDigitValue(in[0]) * 16 + HexDigitValue(in[1]));
            in.remove_prefix(2);
            break;
        }
        case '\\':
        case ';':
            value += c;
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

void CMacro::AddCommand(unsigned id) {
    const char* name = CommandName(id);
    steps_.push_back({MacroStep::Kind::command, name ? name : "#" + std::to_string(id)});
}

void CMacro::AddCommandName(std::string_view name) {
    steps_.push_back({MacroStep::Kind::command, std::string(name)});
}

void CMacro::AddText(std::string_view text) {
    if (text.empty())
        return;
    if (!steps_.empty() && steps_.back().kind == MacroStep::Kind::text)
        steps_.back().value += text;
    else
        steps_.push_back({MacroStep::Kind::text, std::string(text)});
}

void CMacro::AddKey(std::string_view keyName) {
    steps_.push_back({MacroStep::Kind::key, std::string(keyName)});
}

void CMacro::Append(const CMacro& other) {
    for (const MacroStep& step : other.steps_) {
        if (step.kind == MacroStep::Kind::text)
            AddText(step.value);
        else
            steps_.push_back(step);
    }
}

unsigned CMacro::CommandOf(const MacroStep& step) {
    if (step.kind != MacroStep::Kind::command)
        return 0;
    if (!step.value.empty() && step.value[0] == '#') {
        unsigned id = 0;
        const char* first = step.value.data() + 1;
        const char* last = step.value.data() + step.value.size();
        auto [end, error] = std::from_chars(first, last, id);
        return error == std::errc() && end == last ? id : 0;
    }
    return CommandId(step.value);
}

std::string SerializeMacro(const CMacro& macro) {
    std::string out;
    for (const MacroStep& step : macro.Steps()) {
        if (!out.empty())
            out += ';';
        out += step.kind == MacroStep::Kind::command ? "C:"
               : step.kind == MacroStep::Kind::text  ? "T:"
                                                     : "K:";
        AppendEscaped(out, step.value);
    }
    // The settings file drops blanks at the end of a value.
    if (!out.empty() && out.back() == ' ')
        out.replace(out.size() - 1, 1, "\\x20");
    return out;
}

std::optional<CMacro> ParseMacro(std::string_view stored) {
    CMacro macro;
    while (!stored.empty()) {
        if (stored.size() < 2 || stored[1] != ':')
            return std::nullopt;
        const char kind = stored[0];
        stored.remove_prefix(2);
        std::string value;
        if (!TakeValue(stored, value))
            return std::nullopt;
        if (!stored.empty())
            stored.remove_prefix(1); // the ";"
        switch (kind) {
        case 'C':
            if (value.empty())
                return std::nullopt;
            macro.AddCommandName(value);
            continue;
        case 'T':
            macro.AddText(value);
            continue;
        case 'K':
            macro.AddKey(value);
            continue;
        default:
            return std::nullopt;
        }
    }
    return macro;
}

} // namespace tn
