// The JSON writer: separators and string escapes.
#include "core/lsp/json_writer.h"

#include "core/files/utf8_text.h"

namespace tn {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendControlEscape(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default:
        out += "\\u00";
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0xF];
    }
}

} // namespace

void CJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasValue_.empty()) {
        if (hasValue_.back())
            out_ += ',';
        hasValue_.back() = true;
    }
}

CJsonWriter& CJsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    hasValue_.push_back(false);
    return *this;
}

CJsonWriter& CJsonWriter::EndObject() {
    out_ += '}';
    if (!hasValue_.empty())
        hasValue_.pop_back();
    return *this;
}

CJsonWriter& CJsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasValue_.push_back(false);
    return *this;
}

CJsonWriter& CJsonWriter::EndArray() {
    out_ += ']';
    if (!hasValue_.empty())
        hasValue_.pop_back();
    return *this;
}

CJsonWriter& CJsonWriter::Key(std::string_view name) {
    BeforeValue();
    WriteEscaped(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

CJsonWriter& CJsonWriter::String(std::string_view text) {
    BeforeValue();
    WriteEscaped(text);
    return *this;
}

CJsonWriter& CJsonWriter::Int(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

CJsonWriter& CJsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

CJsonWriter& CJsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

CJsonWriter& CJsonWriter::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
}

void CJsonWriter::WriteEscaped(std::string_view text) {
    out_ += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Copy the run of bytes that need nothing in one go: the common case for source text.
        std::size_t run = i;
        while (run < text.size()) {
            const auto byte = static_cast<unsigned char>(text[run]);
            if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80)
                break;
            ++run;
        }
        out_.append(text.data() + i, run - i);
        i = run;
        if (i >= text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out_ += "\\ufffd";
                ++i;
            } else {
                out_.append(text.data() + i, length);
                i += length;
            }
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(byte);
        } else {
            AppendControlEscape(out_, byte);
        }
        ++i;
    }
    out_ += '"';
}

std::string JsonQuoted(std::string_view text) {
    CJsonWriter writer;
    writer.String(text);
    return writer.Take();
}

} // namespace tn
