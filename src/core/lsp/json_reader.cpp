// The bounded JSON parser and its member accessors.
#include "core/lsp/json_reader.h"

#include <cstdlib>

namespace tn {

namespace {

// Nesting deeper than this is no protocol message; bounding it bounds the parser's stack.
constexpr std::size_t kMaxDepth = 256;
// The parser's buffers come to some ten times the largest message. Room grown for a huge one
// goes before the next small one; smaller room stays for the messages that follow (completion
// replies come one after another as the user types) until ReleaseMemory.
constexpr std::size_t kKeptCapacity = 16u << 20;
constexpr std::size_t kInitialCapacity = 64 * 1024;

} // namespace

CJsonParser::CJsonParser() {
    // A failure here leaves the parser to allocate at its first message.
    if (parser_.allocate(kInitialCapacity, kMaxDepth) != simdjson::SUCCESS)
        parser_ = simdjson::dom::parser();
}

void CJsonParser::ReleaseMemory() {
    if (parser_.capacity() <= kInitialCapacity)
        return;
    parser_ = simdjson::dom::parser();
    if (parser_.allocate(kInitialCapacity, kMaxDepth) != simdjson::SUCCESS)
        parser_ = simdjson::dom::parser();
}

bool CJsonParser::Parse(std::string_view text, JsonElement& root, std::size_t readable) {
    if (parser_.capacity() > kKeptCapacity && text.size() < kKeptCapacity / 4) {
        parser_ = simdjson::dom::parser();
        if (parser_.allocate(kInitialCapacity, kMaxDepth) != simdjson::SUCCESS)
            return false;
    }
    if (text.size() > parser_.capacity()) {
        if (parser_.allocate(text.size(), kMaxDepth) != simdjson::SUCCESS)
            return false;
    }
    if (readable >= text.size() + kPadding)
        return parser_.parse(simdjson::padded_string_view(text.data(), text.size(), readable))
                   .get(root) == simdjson::SUCCESS;
    return parser_.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS;
}

JsonElement NullJson() {
    static simdjson::dom::parser parser;
    static const JsonElement null = [] {
        JsonElement element;
        if (parser.parse("null", 4, true).get(element) != simdjson::SUCCESS)
            std::abort(); // four bytes of JSON: only a broken library fails here
        return element;
    }();
    return null;
}

bool GetMember(JsonElement object, std::string_view key, JsonElement& value) {
    simdjson::dom::object members;
    if (object.get_object().get(members) != simdjson::SUCCESS)
        return false;
    return members.at_key(key).get(value) == simdjson::SUCCESS;
}

std::string_view StringMember(JsonElement object, std::string_view key) {
    JsonElement value;
    std::string_view text;
    if (!GetMember(object, key, value) || value.get_string().get(text) != simdjson::SUCCESS)
        return {};
    return text;
}

bool IntMember(JsonElement object, std::string_view key, std::int64_t& value) {
    JsonElement member;
    if (!GetMember(object, key, member))
        return false;
    return member.get_int64().get(value) == simdjson::SUCCESS;
}

bool BoolMember(JsonElement object, std::string_view key, bool otherwise) {
    JsonElement member;
    bool value = otherwise;
    if (!GetMember(object, key, member) || member.get_bool().get(value) != simdjson::SUCCESS)
        return otherwise;
    return value;
}

std::string JsonText(JsonElement element) {
    return simdjson::minify(element);
}

} // namespace tn
