// Loading and saving random files: a load (every question answered Yes) gives the text in
// buffer form with the convention the bytes show, and saving it back writes the same bytes.
#include "core/editor/memory_text_buffer.h"
#include "core/editor/text_file.h"
#include "support/fuzz_support.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using tn::fuzz::Check;

class CDocument final : public tn::ITextDocument {
public:
    CDocument(std::string name, std::string text, tn::FileFormat format)
        : name_(std::move(name)), buffer_(std::move(text)), format_(format) {}
    tn::ITextBuffer& GetTextBuffer() override { return buffer_; }
    std::string GetDocumentName() const override { return name_; }
    tn::FileFormat GetFileFormat() const override { return format_; }
    bool IsModified() const override { return modified_; }
    void ClearModified() override { modified_ = false; }

private:
    std::string name_;
    tn::CMemoryTextBuffer buffer_;
    tn::FileFormat format_;
    bool modified_ = true;
};

class CNoRecentFiles final : public tn::IRecentFiles {
public:
    void AddRecentFile(const std::string& /*name*/) override {}
};

// The buffer form the load must give: each terminator of a Unix or Mac text becomes CR LF.
std::string BufferForm(std::string_view bytes, tn::FileFormat format) {
    if (format != tn::kFormatUnix && format != tn::kFormatMac)
        return std::string(bytes);
    const char terminator = format == tn::kFormatUnix ? '\n' : '\r';
    std::string out;
    for (char c : bytes) {
        if (c == terminator)
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

std::string ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::uint64_t breaks = 0;
    const tn::FileFormat detected = tn::DetectFileFormat(bytes, breaks);
    Check(detected >= tn::kFormatDos && detected <= tn::kFormatInvalid);

    const std::string path = tn::fuzz::WriteScratchFile("text", bytes);
    tn::fuzz::CAgreeingUi ui;
    std::string buffer;
    tn::FileFormat format = tn::kFormatInvalid;
    Check(tn::LoadTextFile(ui.ui, path, tn::kNoLoadLimit, buffer, format));
    const tn::FileFormat expected =
        detected == tn::kFormatUnix || detected == tn::kFormatMac ? detected : tn::kFormatDos;
    Check(format == expected);
    Check(buffer == BufferForm(bytes, format));
    if (format != tn::kFormatDos)
        Check(buffer.size() == size + breaks);
    // A limit below the text's size is refused, and tells the user.
    if (size > 0) {
        tn::fuzz::CAgreeingUi refused;
        std::string small;
        Check(!tn::LoadTextFile(refused.ui, path, size - 1, small, format) && refused.shown > 0);
    }

    // Saving writes the file's own bytes back: the conversion undoes the load's.
    Check(tn::ConvertFromBufferForm(buffer, expected) == bytes);
    CDocument document(path, buffer, expected);
    CNoRecentFiles recent;
    Check(tn::WriteTextFile(ui.ui, document, false, recent));
    Check(ReadBack(path) == bytes);
    return 0;
}
