// A record file divided into records of a fixed number of bytes; the last may be shorter.
#pragma once

#include "core/viewer/record_file.h"

namespace tn {

class CFixedRecordFile : public CRecordFile {
public:
    explicit CFixedRecordFile(int recordSize);

    // Also takes the file length; the record count includes a final partial record.
    bool Open(const std::string& name, RecordOpenMode mode, CFileException* error) override;

    int ReadRecord(char* buffer, int size) override;
    int FetchRecord(char* buffer, int size) override { return ReadRecord(buffer, size); }
    void MarkModified(int, int) override {}
    int GetRecordLength(std::int64_t) override { return recordSize_; }
    // -2 for a negative offset, -1 (nothing moves) beyond the end of the file, else n; the
    // record count itself is allowed, and the next read there gives 0 bytes.
    std::int64_t SeekRecord(std::int64_t n) override;
    std::int64_t NextRecord() override { return SeekRecord(currentRecord_ + 1); }
    std::int64_t PrevRecord() override { return SeekRecord(currentRecord_ - 1); }
    void SetTabWidth(int) override {}

    std::int64_t GetFileLength() const { return fileLength_; }

private:
    std::int64_t fileLength_ = 0;
};

} // namespace tn
