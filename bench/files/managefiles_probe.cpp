// Manage Files' copy on the command line: managefiles_probe FROM TO copies every file of the
// directory FROM into the directory TO as the dialog's Copy does (the list expanded, then the
// core's copy loop), for bench/peers/managefiles.sh. It prints the seconds of the copy loop.
#include "common/quiet_ui.h"
#include "core/files/file_manager.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

class NoHost final : public tn::IFileManagerHost {
public:
    void SetWaitCursor(bool) override {}
    void Yield() override {}
    bool IsOpenDocument(const std::string&) override { return false; }
    void FileRenamed(const std::string&, const std::string&) override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: managefiles_probe FROM TO\n");
        return 2;
    }
    tn::bench::QuietUi quiet;
    NoHost host;
    tn::CFileManager manager(quiet.ui, host);
    std::string list;
    int count = manager.ExpandFileList(std::string(argv[1]) + "/*", "", list);
    auto start = std::chrono::steady_clock::now();
    manager.ForEachFile(&tn::CFileManager::CopyOne, list, argv[2]);
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%d files, copy loop %.3f s\n", count, seconds.count());
    return 0;
}
