// Reading JSON texts from a language server: a parser that keeps its memory bounded, and
// accessors that treat a missing or mistyped member as absent.
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tn {

using JsonElement = simdjson::dom::element;

// Parses one message at a time; an element it gives stays valid until the next Parse.
class CJsonParser {
public:
    CJsonParser();
    CJsonParser(const CJsonParser&) = delete;
    CJsonParser& operator=(const CJsonParser&) = delete;

    // False for a text that is not one well-formed JSON value in valid UTF-8, or that nests
    // deeper than the parser's bound; nothing is read from such a text. `readable`: how many
    // bytes from the text's start may be read; with kPadding beyond the text, the text is
    // parsed where it is, else a copy is.
    bool Parse(std::string_view text, JsonElement& root, std::size_t readable = 0);
    static constexpr std::size_t kPadding = simdjson::SIMDJSON_PADDING;
    // Gives back the room grown for large messages (some ten times the largest one).
    void ReleaseMemory();

private:
    simdjson::dom::parser parser_;
};

// A JSON null that lives as long as the program: the stand-in for a member that is missing, so
// that no reader ever holds an element that points nowhere.
JsonElement NullJson();

// The member `key` of `object`; false when `object` is not an object or has no such member.
bool GetMember(JsonElement object, std::string_view key, JsonElement& value);
// The string member `key`, or the empty view when missing or not a string.
std::string_view StringMember(JsonElement object, std::string_view key);
// The integer member `key`; false when missing, not an integer, or outside 64 bits.
bool IntMember(JsonElement object, std::string_view key, std::int64_t& value);
// The boolean member `key`, or `otherwise`.
bool BoolMember(JsonElement object, std::string_view key, bool otherwise);
// The element's compact JSON text.
std::string JsonText(JsonElement element);

} // namespace tn
