// Dump lines of a file's records written to a log: the hexadecimal view as text.
#pragma once

#include "core/platform/log_sink.h"
#include "core/viewer/fixed_record_file.h"

#include <cstdint>

namespace tn {

// Writes the dump lines of up to `maxLines` records (all when negative) from the record that
// holds `address` (as Goto Address finds it: the last record for an address beyond the end).
// The address column is as wide as the file's last address needs. Returns the lines written;
// file errors pass on as CFileException.
std::int64_t WriteDumpLines(CFixedRecordFile& file, std::uint64_t address, std::int64_t maxLines,
                            ILogSink& out);

} // namespace tn
