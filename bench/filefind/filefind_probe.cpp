// Times the file view's Find through a file: filefind_probe FILE PATTERN [hex] searches it
// from the start (a regular expression, or with "hex" a byte string in hexadecimal) and prints
// the seconds, the rate and where the match is.
#include "core/viewer/file_search.h"

#include "common/probe_app.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: filefind_probe FILE PATTERN [hex]\n");
        return 2;
    }
    const std::string file = argv[1], pattern = argv[2];
    const bool hex = argc > 3 && std::string(argv[3]) == "hex";
    tn::CompiledRegex re;
    std::string bytes;
    if (hex ? !tn::ParseHexBytes(pattern, bytes) : tn::CompileRegex(pattern, re) != tn::kRegexOk)
        return 2;
    if (!hex)
        tn::BuildFirstByteMap(re);
    const tn::CFileSearch search = hex ? tn::CFileSearch(bytes) : tn::CFileSearch(re);
    tn::CNoYield none;
    const auto start = tn::bench::Clock::now();
    const tn::FileMatch match = search.Search(file, 0, 0, none);
    const double seconds = tn::bench::Milliseconds(start, tn::bench::Clock::now()) / 1000;
    const double gb = static_cast<double>(std::filesystem::file_size(file)) / 1e9;
    std::printf("find %.2f s (%.2f GB/s), match at %llu on line %llu\n", seconds, gb / seconds,
                static_cast<unsigned long long>(match.offset),
                static_cast<unsigned long long>(match.line));
    return match.found ? 0 : 1;
}
