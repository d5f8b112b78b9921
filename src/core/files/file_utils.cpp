// File-name utilities: status, directories, paths, temporary names, writing and removing.
#include "core/files/file_utils.h"

#include "core/files/file_errors.h"
#include "core/files/path_names.h"
#include "core/files/safe_file_writer.h"
#include "core/files/wildcard.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tn {
namespace {

// The creation time where the file system records one, else the modification time.
std::time_t BirthTime(const std::string& path, const struct stat& st) {
    struct statx sx {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME))
        return static_cast<std::time_t>(sx.stx_btime.tv_sec);
    return st.st_mtime;
}

bool InGroup(gid_t group) {
    if (group == getegid())
        return true;
    int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    count = getgroups(count, groups.data());
    return count > 0 && std::find(groups.begin(), groups.begin() + count, group) != groups.end();
}

} // namespace

bool IsReadOnlyFile(const std::string& path, const struct stat& st) {
    // The permission class that applies to this process decides, so that a file without write
    // bits counts as read-only even for a superuser; a read-only file system counts as well.
    mode_t bit = S_IWOTH;
    if (st.st_uid == geteuid())
        bit = S_IWUSR;
    else if (InGroup(st.st_gid))
        bit = S_IWGRP;
    if ((st.st_mode & bit) == 0)
        return true;
    return access(path.c_str(), W_OK) != 0 && errno == EROFS;
}

unsigned FileAttributesOf(const std::string& path, const struct stat& st) {
    unsigned attributes = 0;
    if (IsReadOnlyFile(path, st))
        attributes |= kAttrReadOnly;
    if (S_ISDIR(st.st_mode))
        attributes |= kAttrDirectory;
    if (S_ISREG(st.st_mode))
        attributes |= kAttrArchive;
    return attributes;
}

bool GetFileStatus(const std::string& name, FileStatus& status) {
    status = FileStatus{};
    if (HasWildcards(name))
        return false;
    status.fullName = GetFullPath(name);
    if (status.fullName.empty())
        return false;
    struct stat st {};
    if (stat(status.fullName.c_str(), &st) != 0)
        return false;
    // A name written with a trailing "/" denotes a directory only.
    if (name.back() == '/' && !S_ISDIR(st.st_mode))
        return false;
    status.created = BirthTime(status.fullName, st);
    status.modified = st.st_mtime;
    status.accessed = st.st_atime;
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.attributes = FileAttributesOf(status.fullName, st);
    return true;
}

bool IsDirectory(const std::string& name) {
    FileStatus status;
    return GetFileStatus(name, status) && (status.attributes & kAttrDirectory) != 0;
}

std::string GetCurrentDir() {
    std::string buffer(256, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size())) {
            buffer.resize(std::char_traits<char>::length(buffer.c_str()));
            return buffer;
        }
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool ChangeDir(const std::string& name) {
    return !name.empty() && chdir(name.c_str()) == 0;
}

bool MakeDir(const std::string& name) {
    return !name.empty() && mkdir(name.c_str(), 0777) == 0;
}

bool GetDirectoryOf(const std::string& path, std::string& directory) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    // Repeated separators before the last component belong to it: "a//b" lies in "a".
    std::size_t end = path.find_last_not_of('/', slash);
    directory = end == std::string::npos ? "/" : path.substr(0, end + 1);
    return true;
}

std::string GetFullPath(const std::string& name) {
    if (name.empty())
        return {};
    if (name.front() == '/')
        return NormalisePath(name);
    std::string current = GetCurrentDir();
    if (current.empty())
        return {};
    return NormalisePath(current + "/" + name);
}

std::string GetRelativeName(const std::string& directory, const std::string& name) {
    if (directory.empty() || name.size() <= directory.size() ||
        name.compare(0, directory.size(), directory) != 0)
        return name;
    if (directory.back() == '/')
        return name.substr(directory.size());
    if (name[directory.size()] == '/')
        return name.substr(directory.size() + 1);
    return name;
}

std::string TempDirectory() {
    const char* env = std::getenv("TMPDIR");
    if (env && env[0] == '/') {
        struct stat st {};
        if (stat(env, &st) == 0 && S_ISDIR(st.st_mode))
            return env;
    }
    return "/tmp";
}

std::string MakeTempName(const std::string& extension) {
    std::string_view ext = extension.empty() ? std::string_view("tmp") : extension;
    if (ext.front() == '.')
        ext.remove_prefix(1);
    if (ext.empty() || ext.find('/') != std::string_view::npos)
        return {};
    std::string suffix = "." + std::string(ext);
    std::string pattern = JoinPath(TempDirectory(), "TNTXXXXXX" + suffix);
    int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return {};
    close(fd);
    return pattern;
}

bool WriteStringToFile(const UserInterface& ui, const std::string& path, const std::string& text) {
    CSafeFileWriter writer(ui, path, InPlaceFallback::whenUnreplaceable);
    return writer.Open() && writer.Write(text) && writer.Commit();
}

bool RemoveFile(const UserInterface& ui, const std::string& path) {
    if (unlink(path.c_str()) == 0)
        return true;
    ReportFileError(ui, path, FileErrorCause(errno));
    return false;
}

} // namespace tn
