// A file seen as numbered records, read through one 4096-byte buffer so that a file of any
// size is shown with constant memory.
#pragma once

#include "core/platform/file_exception.h"
#include "core/tools/input_file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tn {

enum class RecordOpenMode {
    read,      // the viewer's mode
    readWrite, // lets a modified buffer be written back
};

class CRecordFile {
public:
    static constexpr int kBufferSize = 4096;
    // How far before the wanted offset a backward move starts filling the buffer.
    static constexpr int kBackwardReach = 2048;

    CRecordFile() = default;
    virtual ~CRecordFile();
    CRecordFile(const CRecordFile&) = delete;
    CRecordFile& operator=(const CRecordFile&) = delete;

    // Opens the file and obtains the buffer, which starts empty at offset 0. On failure the
    // error (when given) receives the cause and the result is false.
    virtual bool Open(const std::string& name, RecordOpenMode mode, CFileException* error);
    // Writes a modified buffer back, closes the file and frees the buffer.
    virtual void Close();
    bool IsOpen() const { return file_.IsOpen(); }
    const std::string& GetFileName() const { return file_.GetFileName(); }

    // Copies the current record into `buffer` (at most `size` bytes); the byte count, 0 at
    // the end of the file.
    virtual int ReadRecord(char* buffer, int size) = 0;
    // The second read entry; record classes route it to ReadRecord.
    virtual int FetchRecord(char* buffer, int size) = 0;
    virtual void MarkModified(int first, int count) = 0;
    virtual int GetRecordLength(std::int64_t record) = 0;
    // Without fixed records the number is a byte offset.
    virtual std::int64_t SeekRecord(std::int64_t n);
    virtual std::int64_t NextRecord() = 0;
    virtual std::int64_t PrevRecord() = 0;
    virtual void SetTabWidth(int width) = 0;

    // Moves the read position to a file offset, refilling the buffer only when needed.
    void SetBytePosition(std::int64_t offset);
    // Fills the buffer from the file position; with fixed records the result is at most one
    // record's size, 0 at the end of the file.
    int FillBuffer();

    std::int64_t GetCurrentRecord() const { return currentRecord_; }
    std::int64_t GetRecordCount() const { return recordCount_; }
    int GetRecordSize() const { return recordSize_; }
    bool IsFixed() const { return fixed_; }
    bool IsModified() const { return modified_; }
    std::int64_t GetBufferStart() const { return bufferStart_; }
    int GetBytesInBuffer() const { return bytesInBuffer_; }
    // How many times the buffer was filled from the file since opening.
    std::int64_t GetFillCount() const { return fillCount_; }

protected:
    explicit CRecordFile(int recordSize) : recordSize_(recordSize) {}

    void SetModified(bool modified) { modified_ = modified; }
    void WriteBack();

    // The buffer's bytes after the read position.
    int BytesAfterReadPosition() const { return bytesInBuffer_ - readPosition_; }
    const char* ReadPointer() const { return buffer_.get() + readPosition_; }
    // For a subclass that changes the buffered bytes (then SetModified).
    char* WritableReadPointer() { return buffer_.get() + readPosition_; }
    void Advance(int count) { readPosition_ += count; }
    std::int64_t ReadOffset() const { return bufferStart_ + readPosition_; }

    std::int64_t currentRecord_ = 0;
    std::int64_t recordCount_ = 0;
    int recordSize_ = 0;
    bool fixed_ = true;
    CInputFile file_;

private:
    std::unique_ptr<char[]> buffer_;
    int readPosition_ = 0; // the buffer end is bytesInBuffer_
    int bytesInBuffer_ = 0;
    std::int64_t bufferStart_ = 0;
    bool modified_ = false;
    std::int64_t fillCount_ = 0;
};

} // namespace tn
