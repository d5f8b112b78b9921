// Writing a document back to its file, safely.
#include "core/editor/text_file.h"

#include "core/files/safe_file_writer.h"

#include <cstring>

namespace tn {

namespace {

constexpr std::size_t kConvertChunk = 1 << 20;

// Feeds `text` to `writer` in `format`, converting a slice at a time so that no copy of the
// whole text is needed.
bool WriteConverted(CSafeFileWriter& writer, std::string_view text, FileFormat format) {
    if (format != kFormatUnix && format != kFormatMac)
        return writer.Write(text);
    const char terminator = format == kFormatUnix ? '\n' : '\r';
    std::string chunk;
    chunk.reserve(kConvertChunk + 1);
    const char* src = text.data();
    const char* end = src + text.size();
    while (src < end) {
        auto cr =
            static_cast<const char*>(std::memchr(src, '\r', static_cast<std::size_t>(end - src)));
        const char* stop = cr ? cr : end;
        chunk.append(src, static_cast<std::size_t>(stop - src));
        src = stop;
        if (cr) {
            chunk += terminator;
            src = cr + 1 < end && cr[1] == '\n' ? cr + 2 : cr + 1;
        }
        if (chunk.size() >= kConvertChunk) {
            if (!writer.Write(chunk))
                return false;
            chunk.clear();
        }
    }
    return writer.Write(chunk);
}

} // namespace

std::string ConvertFromBufferForm(std::string_view text, FileFormat format) {
    if (format != kFormatUnix && format != kFormatMac)
        return std::string(text);
    const char terminator = format == kFormatUnix ? '\n' : '\r';
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += terminator;
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

bool WriteTextFile(const UserInterface& ui, ITextDocument& document, bool makeBackup,
                   IRecentFiles& recentFiles) {
    if (!document.IsModified())
        return true;
    const std::string name = document.GetDocumentName();
    CSafeFileWriter writer(ui, name);
    if (!writer.Open() ||
        !WriteConverted(writer, document.GetTextBuffer().GetText(), document.GetFileFormat()))
        return false;
    if (!writer.Commit(makeBackup))
        return false;
    document.ClearModified();
    recentFiles.AddRecentFile(name);
    return true;
}

} // namespace tn
