// The code model of CMake's file API.
#include "core/build/cmake_file_api.h"

#include "core/build/json_file.h"
#include "core/build/path_resolver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tn {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Replies of real projects are well below this; a bigger file is not CMake's.
constexpr std::size_t kMaxReplyBytes = 64 * 1024 * 1024;

std::string ReplyFolder(const std::string& buildFolder) {
    return buildFolder + "/.cmake/api/v1/reply";
}

std::optional<json> ReadJson(const std::string& path) {
    std::optional<std::string> text = ReadBoundedFile(path, kMaxReplyBytes);
    if (!text)
        return std::nullopt;
    json value = json::parse(*text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::string StringField(const json& object, const char* key) {
    if (!object.is_object())
        return {};
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

const json* Field(const json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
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

std::string CodemodelFile(const json& index) {
    const json* reply = Field(index, "reply");
    const json* model = reply ? Field(*reply, "codemodel-v2") : nullptr;
    return model ? StringField(*model, "jsonFile") : std::string();
}

CMakeTarget ReadTarget(const std::string& folder, const std::string& buildFolder,
                       const json& entry) {
    CMakeTarget target;
    target.name = StringField(entry, "name");
    const std::string file = StringField(entry, "jsonFile");
    if (!IsPlainName(file))
        return target;
    std::optional<json> detail = ReadJson(folder + "/" + file);
    if (!detail)
        return target;
    target.type = StringField(*detail, "type");
    const json* artifacts = Field(*detail, "artifacts");
    if (artifacts && artifacts->is_array() && !artifacts->empty()) {
        std::string path = StringField(artifacts->front(), "path");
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
    std::optional<json> indexJson = ReadJson(folder + "/" + index);
    const std::string modelFile = indexJson ? CodemodelFile(*indexJson) : std::string();
    if (!IsPlainName(modelFile))
        return targets;
    std::optional<json> model = ReadJson(folder + "/" + modelFile);
    const json* configurations = model ? Field(*model, "configurations") : nullptr;
    if (!configurations || !configurations->is_array() || configurations->empty())
        return targets;
    const json* list = Field(configurations->front(), "targets");
    if (!list || !list->is_array())
        return targets;
    for (const json& entry : *list) {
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
