// Looking up a file in compile_commands.json.
#include "core/build/compile_database.h"

#include "core/build/json_file.h"
#include "core/build/path_resolver.h"
#include "core/editor/command_words.h"

#include <simdjson.h>

#include <string_view>

namespace tn {

namespace {

using simdjson::SUCCESS;
using simdjson::dom::element;

constexpr std::size_t kMaxDatabaseBytes = 256 * 1024 * 1024;

std::string StringField(simdjson::dom::object entry, const char* key) {
    std::string_view text;
    return entry[key].get_string().get(text) == SUCCESS ? std::string(text) : std::string();
}

// "arguments" when present (an array of strings), else "command" split into words.
std::vector<std::string> EntryArguments(simdjson::dom::object entry) {
    std::vector<std::string> arguments;
    simdjson::dom::array list;
    if (entry["arguments"].get_array().get(list) == SUCCESS) {
        for (element word : list) {
            std::string_view text;
            if (word.get_string().get(text) != SUCCESS)
                return {};
            arguments.emplace_back(text);
        }
        return arguments;
    }
    return SplitCommandLine(StringField(entry, "command"));
}

} // namespace

std::optional<CompileEntry> FindCompileEntry(const std::string& databaseFile,
                                             const std::string& sourceFile) {
    std::optional<std::string> text = ReadBoundedFile(databaseFile, kMaxDatabaseBytes);
    if (!text)
        return std::nullopt;
    simdjson::dom::parser parser;
    simdjson::dom::array database;
    if (parser.parse(*text).get_array().get(database) != SUCCESS)
        return std::nullopt;
    const std::string wanted = JoinAndNormalise("/", sourceFile);
    for (element item : database) {
        simdjson::dom::object entry;
        if (item.get_object().get(entry) != SUCCESS)
            continue;
        const std::string directory = StringField(entry, "directory");
        const std::string file = StringField(entry, "file");
        if (file.empty() || JoinAndNormalise(directory, file) != wanted)
            continue;
        CompileEntry found{JoinAndNormalise("/", directory), EntryArguments(entry)};
        if (found.arguments.empty())
            return std::nullopt;
        return found;
    }
    return std::nullopt;
}

} // namespace tn
