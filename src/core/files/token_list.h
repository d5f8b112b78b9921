// CTokenList: texts split into words at blanks, handed out one by one.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

class CTokenList {
public:
    // Replaces the words with those of the texts, in order; words are separated by one or more
    // blanks (a tab belongs to a word). Returns the number of words.
    int Split(std::initializer_list<std::string_view> texts);
    int Split(std::string_view text) { return Split({text}); }
    // Replaces the words with `words` as they stand, each one word even with blanks in it;
    // empty ones are left out. Returns the number of words.
    int Assign(const std::vector<std::string>& words);

    // The next word; at the end nothing, after which the words start again from the first.
    std::optional<std::string> Next();

    int Count() const { return static_cast<int>(words_.size()); }
    const std::vector<std::string>& Words() const { return words_; }
    // Lets the next `Next` return the first word again.
    void Restart() { next_ = 0; }
    void Clear();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace tn
