// Splitting texts into blank-separated words.
#include "core/files/token_list.h"

namespace tn {

int CTokenList::Split(std::initializer_list<std::string_view> texts) {
    Clear();
    for (std::string_view text : texts) {
        std::size_t pos = text.find_first_not_of(' ');
        while (pos != std::string_view::npos) {
            std::size_t end = text.find(' ', pos);
            std::string_view word =
                text.substr(pos, end == std::string_view::npos ? end : end - pos);
            words_.emplace_back(word);
            pos = end == std::string_view::npos ? end : text.find_first_not_of(' ', end);
        }
    }
    return Count();
}

int CTokenList::Assign(const std::vector<std::string>& words) {
    Clear();
    for (const std::string& word : words)
        if (!word.empty())
            words_.push_back(word);
    return Count();
}

std::optional<std::string> CTokenList::Next() {
    if (next_ >= words_.size()) {
        next_ = 0;
        return std::nullopt;
    }
    return words_[next_++];
}

void CTokenList::Clear() {
    words_.clear();
    next_ = 0;
}

} // namespace tn
