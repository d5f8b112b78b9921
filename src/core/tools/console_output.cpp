// Buffered line output and the console's user interface.
#include "core/tools/console_output.h"

namespace tn {

void CLineWriter::AppendLine(std::string_view line) {
    if (buffer_.size() + line.size() + 1 > kBufferSize)
        Flush();
    buffer_.append(line);
    buffer_ += '\n';
    ++lines_;
}

bool CLineWriter::Flush() {
    if (!buffer_.empty() && !failed_) {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size())
            failed_ = true;
    }
    buffer_.clear();
    if (!failed_ && std::fflush(stream_) != 0)
        failed_ = true;
    return !failed_;
}

int CConsoleUi::ShowMessage(const std::string& text, unsigned style) {
    std::fprintf(stream_, "%s\n", text.c_str());
    if ((style & MB_ICONMASK) != MB_ICONINFORMATION && (style & MB_ICONMASK) != MB_ICONQUESTION)
        ++errors_;
    // Nobody answers a question here: the safe answer is the one that changes nothing.
    switch (style & MB_BUTTONMASK) {
    case MB_YESNO:
        return IDNO;
    case MB_YESNOCANCEL:
    case MB_OKCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

void CConsoleUi::ShowStatusMessage(const std::string& text, int) {
    std::fprintf(stream_, "%s\n", text.c_str());
    ++errors_;
}

} // namespace tn
