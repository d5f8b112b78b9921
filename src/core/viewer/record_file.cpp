// The buffering of record files: moving the read position and filling the buffer.
#include "core/viewer/record_file.h"

#include <algorithm>
#include <new>

namespace tn {

CRecordFile::~CRecordFile() {
    try {
        Close();
    } catch (const CFileException&) {
        // A failed write-back at destruction has no one to tell; Close reports to its caller.
    }
}

bool CRecordFile::Open(const std::string& name, RecordOpenMode mode, CFileException* error) {
    Close();
    int cause = CFileException::none;
    if (!file_.Open(name, &cause, mode == RecordOpenMode::readWrite)) {
        if (error)
            *error = CFileException(cause, name);
        return false;
    }
    buffer_.reset(new (std::nothrow) char[kBufferSize]);
    if (!buffer_) {
        file_.Close();
        if (error)
            *error = CFileException(CFileException::generic, name);
        return false;
    }
    readPosition_ = bytesInBuffer_ = 0;
    bufferStart_ = 0;
    modified_ = false;
    fillCount_ = 0;
    return true;
}

void CRecordFile::Close() {
    if (file_.IsOpen()) {
        WriteBack();
        file_.Close();
    }
    buffer_.reset();
    readPosition_ = bytesInBuffer_ = 0;
}

void CRecordFile::WriteBack() {
    if (!modified_ || bytesInBuffer_ == 0)
        return;
    modified_ = false;
    std::int64_t position = file_.GetPosition();
    file_.Seek(bufferStart_);
    file_.Write(buffer_.get(), static_cast<std::size_t>(bytesInBuffer_));
    file_.Seek(position);
}

std::int64_t CRecordFile::SeekRecord(std::int64_t n) {
    SetBytePosition(n);
    return n;
}

void CRecordFile::SetBytePosition(std::int64_t offset) {
    if (offset >= bufferStart_ && offset < bufferStart_ + bytesInBuffer_) {
        readPosition_ = static_cast<int>(offset - bufferStart_);
        return;
    }
    WriteBack();
    if (offset >= bufferStart_) {
        file_.Seek(offset);
        readPosition_ = bytesInBuffer_ = 0;
        return;
    }
    // Moving backwards: keep about kBackwardReach bytes before the wanted offset, so that
    // scrolling up line by line reads the file once per half buffer.
    file_.Seek(std::max<std::int64_t>(offset - kBackwardReach, 0));
    FillBuffer();
    readPosition_ = static_cast<int>(std::min<std::int64_t>(offset - bufferStart_, bytesInBuffer_));
}

int CRecordFile::FillBuffer() {
    if (!buffer_)
        throw CFileException(CFileException::invalidFile, file_.GetFileName());
    WriteBack();
    bufferStart_ = file_.GetPosition();
    bytesInBuffer_ = static_cast<int>(file_.Read(buffer_.get(), kBufferSize));
    readPosition_ = 0;
    ++fillCount_;
    return fixed_ ? std::min(recordSize_, bytesInBuffer_) : bytesInBuffer_;
}

} // namespace tn
