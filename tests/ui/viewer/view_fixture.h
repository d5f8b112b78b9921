// Shared pieces of the viewer tests: files of a given size made in a temporary directory and a
// hexadecimal record file opened on them.
#pragma once

#include "core/viewer/fixed_record_file.h"
#include "core/viewer/hex_dump.h"
#include "ui/viewer/hex_record_layout.h"

#include "support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace tn::test {

// A sparse file of `length` bytes (all zero), made at once whatever its size.
inline std::string MakeSparseFile(const TempDir& dir, const std::string& name,
                                  std::int64_t length) {
    std::string path = dir.Write(name, "");
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length));
    return path;
}

inline std::unique_ptr<CFixedRecordFile> OpenHexRecords(const std::string& path) {
    auto file = std::make_unique<CFixedRecordFile>(kHexRecordSize);
    CFileException error(0, "");
    EXPECT_TRUE(file->Open(path, RecordOpenMode::read, &error)) << path;
    return file;
}

inline std::unique_ptr<ui::CHexRecordLayout> HexLayoutFor(const CFixedRecordFile& file) {
    return std::make_unique<ui::CHexRecordLayout>(file.GetFileLength());
}

} // namespace tn::test
