// What a kind of file view says about its records: where the caret may stand, how wide a
// line gets and the text of each record's line.
#pragma once

#include "core/viewer/record_file.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace tn::ui {

struct RecordPosition {
    std::int64_t record = 0;
    int column = 0;
    bool operator==(const RecordPosition&) const = default;
};

// A column beyond every line; the position rule brings it back to the line's end.
inline constexpr int kLargestColumn = std::numeric_limits<int>::max();

class IRecordLayout {
public:
    IRecordLayout() = default;
    virtual ~IRecordLayout() = default;
    IRecordLayout(const IRecordLayout&) = delete;
    IRecordLayout& operator=(const IRecordLayout&) = delete;

    // Corrects `position` in place to a valid caret position; `left` is set when the caret
    // is moving left.
    virtual void Normalize(RecordPosition& position, bool left) const = 0;
    // The largest first visible column.
    virtual int HorizontalRange() const = 0;
    // Room `ReadLine` needs for a line.
    virtual std::size_t LineCapacity() const = 0;
    // Reads the current record of `file` and writes its line into `out`; the line's length,
    // 0 at the end of the file. File errors are thrown.
    virtual std::size_t ReadLine(CRecordFile& file, char* out) = 0;
};

} // namespace tn::ui
