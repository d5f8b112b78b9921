// The code model of CMake's file API.
#include "core/build/cmake_file_api.h"

#include "core/build/json_file.h"
#include "core/build/path_resolver.h"

#include <simdjson.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace tn {

namespace {

namespace fs = std::filesystem;
using simdjson::SUCCESS;
using simdjson::dom::element;

// Replies of real projects are well below this; a bigger file is not CMake's.
constexpr std::size_t kMaxReplyBytes = 64 * 1024 * 1024;

std::string ReplyFolder(const std::string& buildFolder) {
    return buildFolder + "/.cmake/api/v1/reply";
}

// The file parsed by `parser`, whose document it stays valid in until its next parse.
std::optional<element> ReadJson(simdjson::dom::parser& parser, const std::string& path) {
    std::optional<std::string> text = ReadBoundedFile(path, kMaxReplyBytes);
    element document;
    if (!text || parser.parse(*text).get(document) != SUCCESS)
        return std::nullopt;
    return document;
}

// The string member `key` of an object; empty when it is missing or of another type.
std::string StringField(element object, const char* key) {
    std::string_view text;
    if (object.is_object() && object[key].get_string().get(text) == SUCCESS)
        return std::string(text);
    return {};
}

// A reply file's name must stay inside the reply folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// The newest index file: the names sort by the time in them.
std::string NewestIndex(const std::string& folder) {
    std::string newest;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("index-", 0) == 0 && name.size() > 11 &&
            name.compare(name.size() - 5, 5, ".json") == 0 && name > newest)
            newest = name;
    }
    return newest;
}

std::string CodemodelFile(element index) {
    element model;
    if (!index.is_object() || index["reply"]["codemodel-v2"].get(model) != SUCCESS)
        return {};
    return StringField(model, "jsonFile");
}

CMakeTarget ReadTarget(const std::string& folder, const std::string& buildFolder,
                       element entry) {
    CMakeTarget target;
    target.name = StringField(entry, "name");
    const std::string file = StringField(entry, "jsonFile");
    if (!IsPlainName(file))
        return target;
    simdjson::dom::parser parser;
    std::optional<element> detail = ReadJson(parser, folder + "/" + file);
    if (!detail)
        return target;
    target.type = StringField(*detail, "type");
    simdjson::dom::array artifacts;
    element first;
    if (detail->is_object() && (*detail)["artifacts"].get_array().get(artifacts) == SUCCESS &&
        artifacts.at(0).get(first) == SUCCESS) {
        std::string path = StringField(first, "path");
        if (!path.empty())
            target.artifact = JoinAndNormalise(buildFolder, path);
    }
    return target;
}

} // namespace

bool HasCodemodelReply(const std::string& buildFolder) {
    return !NewestIndex(ReplyFolder(buildFolder)).empty();
}

bool WriteCodemodelQuery(const std::string& buildFolder) {
    const std::string folder = buildFolder + "/.cmake/api/v1/query";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return false;
    std::ofstream query(folder + "/codemodel-v2");
    return static_cast<bool>(query);
}

std::vector<CMakeTarget> ReadCodemodelTargets(const std::string& buildFolder) {
    std::vector<CMakeTarget> targets;
    const std::string folder = ReplyFolder(buildFolder);
    const std::string index = NewestIndex(folder);
    if (index.empty())
        return targets;
    simdjson::dom::parser parser;
    std::optional<element> indexJson = ReadJson(parser, folder + "/" + index);
    const std::string modelFile = indexJson ? CodemodelFile(*indexJson) : std::string();
    if (!IsPlainName(modelFile))
        return targets;
    std::optional<element> model = ReadJson(parser, folder + "/" + modelFile);
    simdjson::dom::array configurations;
    simdjson::dom::array list;
    if (!model || !model->is_object() ||
        (*model)["configurations"].get_array().get(configurations) != SUCCESS ||
        configurations.size() == 0 ||
        configurations.at(0)["targets"].get_array().get(list) != SUCCESS)
        return targets;
    for (element entry : list) {
        CMakeTarget target = ReadTarget(folder, buildFolder, entry);
        if (!target.name.empty())
            targets.push_back(std::move(target));
    }
    return targets;
}

const CMakeTarget* FindExecutable(const std::vector<CMakeTarget>& targets,
                                  const std::string& name) {
    auto found = std::find_if(targets.begin(), targets.end(), [&](const CMakeTarget& target) {
        return target.type == "EXECUTABLE" && (name.empty() || target.name == name);
    });
    return found != targets.end() ? &*found : nullptr;
}

} // namespace tn
