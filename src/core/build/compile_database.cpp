// Looking up a file in compile_commands.json.
#include "core/build/compile_database.h"

#include "core/build/json_file.h"
#include "core/build/path_resolver.h"
#include "core/editor/command_words.h"

#include <nlohmann/json.hpp>

namespace tn {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxDatabaseBytes = 256 * 1024 * 1024;

std::string StringField(const json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "arguments" when present (an array of strings), else "command" split into words.
std::vector<std::string> EntryArguments(const json& entry) {
    std::vector<std::string> arguments;
    auto list = entry.find("arguments");
    if (list != entry.end() && list->is_array()) {
        for (const json& word : *list) {
            if (!word.is_string())
                return {};
            arguments.push_back(word.get<std::string>());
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
    json database = json::parse(*text, nullptr, false);
    if (database.is_discarded() || !database.is_array())
        return std::nullopt;
    const std::string wanted = JoinAndNormalise("/", sourceFile);
    for (const json& entry : database) {
        if (!entry.is_object())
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
