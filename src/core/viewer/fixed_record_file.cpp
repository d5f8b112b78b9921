// Fixed-size records over the record file's buffer.
#include "core/viewer/fixed_record_file.h"

#include <algorithm>
#include <cstring>

namespace tn {

CFixedRecordFile::CFixedRecordFile(int recordSize) : CRecordFile(std::max(recordSize, 1)) {}

bool CFixedRecordFile::Open(const std::string& name, RecordOpenMode mode, CFileException* error) {
    if (!CRecordFile::Open(name, mode, error))
        return false;
    try {
        fileLength_ = file_.GetLength();
    } catch (const CFileException& failure) {
        Close();
        if (error)
            *error = failure;
        return false;
    }
    recordCount_ = fileLength_ / recordSize_ + (fileLength_ % recordSize_ != 0 ? 1 : 0);
    currentRecord_ = 0;
    return true;
}

std::int64_t CFixedRecordFile::SeekRecord(std::int64_t n) {
    if (n < 0)
        return -2;
    if (n > recordCount_)
        return -1;
    // The record count itself is the end of the file, even after a partial last record.
    SetBytePosition(std::min(n * recordSize_, fileLength_));
    currentRecord_ = n;
    return n;
}

int CFixedRecordFile::ReadRecord(char* buffer, int size) {
    int available = BytesAfterReadPosition();
    // A record that would straddle the buffer's end (a record size that does not divide the
    // backward reach) is read whole from a fresh buffer.
    if (available > 0 && available < recordSize_ &&
        GetBufferStart() + GetBytesInBuffer() < fileLength_) {
        WriteBack();
        file_.Seek(ReadOffset());
        available = 0;
    }
    int count = available > 0 ? std::min(available, recordSize_) : FillBuffer();
    // A buffer smaller than the record gets the record's first bytes only.
    int copied = std::min(count, std::max(size, 0));
    if (copied > 0)
        std::memcpy(buffer, ReadPointer(), static_cast<std::size_t>(copied));
    Advance(count);
    ++currentRecord_;
    return copied;
}

} // namespace tn
