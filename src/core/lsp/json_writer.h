// A writer of JSON texts for the messages sent to a language server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Writes values one after another, putting the commas and escapes where JSON needs them. Every
// string it writes is valid UTF-8: a byte that is not part of a well-formed sequence is written
// as U+FFFD, so that no text handed to it can make the message unreadable.
class CJsonWriter {
public:
    CJsonWriter& BeginObject();
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray();
    CJsonWriter& EndArray();
    // The name of the next member of the object being written.
    CJsonWriter& Key(std::string_view name);
    CJsonWriter& String(std::string_view text);
    CJsonWriter& Int(std::int64_t value);
    CJsonWriter& Bool(bool value);
    CJsonWriter& Null();
    // A value that is already JSON text, written as it stands.
    CJsonWriter& Raw(std::string_view json);

    // Key and value together, for the common case.
    CJsonWriter& Member(std::string_view name, std::string_view text) {
        return Key(name).String(text);
    }
    CJsonWriter& Member(std::string_view name, const char* text) {
        return Key(name).String(text);
    }
    CJsonWriter& Member(std::string_view name, std::int64_t value) { return Key(name).Int(value); }
    CJsonWriter& Member(std::string_view name, int value) { return Key(name).Int(value); }
    CJsonWriter& Member(std::string_view name, bool value) { return Key(name).Bool(value); }

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }
    // Room for a text of about `bytes`, so that a large document is copied once.
    void Reserve(std::size_t bytes) { out_.reserve(bytes); }

private:
    void BeforeValue();
    void WriteEscaped(std::string_view text);

    std::string out_;
    // One entry per open object or array: whether a value has been written in it yet.
    std::vector<bool> hasValue_;
    bool afterKey_ = false;
};

// The JSON string literal of `text`, quotes included.
std::string JsonQuoted(std::string_view text);

} // namespace tn
