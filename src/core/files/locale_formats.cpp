// Translation of strftime formats into regional-settings pictures.
#include "core/files/locale_formats.h"

#include "core/files/utf8_text.h"

#include <cctype>
#include <vector>

namespace tn {
namespace {

constexpr std::size_t kMaxPicture = 79;
constexpr int kMaxExpansionDepth = 3;

// One piece of a format: a literal text, or a conversion letter with its flag ('-', '_', '0',
// '^', '#' or none).
struct Token {
    bool field = false;
    char letter = 0;
    char flag = 0;
    std::string text;
};

struct Expansions {
    std::string_view ampm;
    std::string_view date;
};

void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (!tokens.empty() && !tokens.back().field)
        tokens.back().text += text;
    else
        tokens.push_back({false, 0, 0, std::string(text)});
}

// The format a composite conversion stands for, or empty for a simple one.
std::string_view CompositeOf(char letter, const Expansions& ex) {
    switch (letter) {
    case 'D':
        return "%m/%d/%y";
    case 'F':
        return "%Y-%m-%d";
    case 'T':
        return "%H:%M:%S";
    case 'R':
        return "%H:%M";
    case 'r':
        return ex.ampm.empty() ? std::string_view("%I:%M:%S %p") : ex.ampm;
    case 'x':
        return ex.date;
    default:
        return {};
    }
}

void Tokenise(std::string_view format, const Expansions& ex, int depth,
              std::vector<Token>& tokens) {
    std::size_t i = 0;
    while (i < format.size()) {
        std::size_t percent = format.find('%', i);
        AddLiteral(tokens,
                   format.substr(i, percent == std::string_view::npos ? percent : percent - i));
        if (percent == std::string_view::npos)
            return;
        i = percent + 1;
        char flag = 0;
        if (i < format.size() &&
            std::string_view("-_0^#").find(format[i]) != std::string_view::npos)
            flag = format[i++];
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
            ++i;
        if (i < format.size() && (format[i] == 'E' || format[i] == 'O'))
            ++i;
        if (i >= format.size()) {
            AddLiteral(tokens, "%");
            return;
        }
        char letter = format[i++];
        std::string_view composite = CompositeOf(letter, ex);
        if (letter == '%')
            AddLiteral(tokens, "%");
        else if (letter == 'n')
            AddLiteral(tokens, "\n");
        else if (letter == 't')
            AddLiteral(tokens, "\t");
        else if (!composite.empty() && depth < kMaxExpansionDepth)
            Tokenise(composite, ex, depth + 1, tokens);
        else
            tokens.push_back({true, letter, flag, {}});
    }
}

std::vector<Token> TokensOf(std::string_view format, const Expansions& ex = {}) {
    std::vector<Token> tokens;
    Tokenise(format, ex, 0, tokens);
    return tokens;
}

bool Unpadded(const Token& t) {
    return t.flag == '-' || t.flag == '_';
}

// The picture of a numeric date field, or empty when the conversion has none.
std::string NumericField(const Token& t) {
    switch (t.letter) {
    case 'm':
        return Unpadded(t) ? "M" : "MM";
    case 'd':
        return Unpadded(t) ? "d" : "dd";
    case 'e':
        return "d";
    case 'y':
        return "yy";
    case 'Y':
        return "yyyy";
    default:
        return {};
    }
}

std::string LongField(const Token& t) {
    switch (t.letter) {
    case 'a':
    case 'A':
        return "dddd";
    case 'b':
    case 'B':
    case 'h':
        return "MMMM";
    default:
        return NumericField(t);
    }
}

bool IsTimeField(char letter) {
    return std::string_view("HIklMSpPXZzs").find(letter) != std::string_view::npos;
}

// What a literal that ends the date part keeps: its first word, unless that is punctuation.
std::string TrailingWord(std::string_view text) {
    std::size_t end = text.find_first_of(" \t\n");
    std::string_view word = text.substr(0, end);
    for (char c : word)
        if (!std::ispunct(static_cast<unsigned char>(c)))
            return std::string(word);
    return {};
}

enum class Kind { none, date, dropped };

Kind KindOf(const std::vector<Token>& tokens, std::size_t i, bool before) {
    if (before ? i == 0 : i + 1 >= tokens.size())
        return Kind::none;
    const Token& t = tokens[before ? i - 1 : i + 1];
    return IsTimeField(t.letter) ? Kind::dropped : Kind::date;
}

// The part of a literal the long date keeps, depending on what stands around it.
std::string KeptLiteral(const std::vector<Token>& tokens, std::size_t i) {
    Kind prev = KindOf(tokens, i, true);
    Kind next = KindOf(tokens, i, false);
    if (next == Kind::date && prev != Kind::dropped)
        return tokens[i].text;
    if (prev == Kind::date)
        return TrailingWord(tokens[i].text);
    return {};
}

std::optional<std::string> Bounded(std::string picture, bool hasField) {
    if (!hasField || picture.size() > kMaxPicture)
        return std::nullopt;
    return picture;
}

} // namespace

LocaleTimeValues TranslateTimeFormat(std::string_view format, std::string_view ampmFormat) {
    std::vector<Token> tokens = TokensOf(format, {ampmFormat, {}});
    LocaleTimeValues values;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (!t.field || std::string_view("HkIl").find(t.letter) == std::string_view::npos)
            continue;
        values.clockType = t.letter == 'H' || t.letter == 'k' ? 1 : 0;
        bool padded = t.letter == 'H' || t.letter == 'I';
        values.hourLeadingZero = t.flag == '0' || (padded && !Unpadded(t)) ? 1 : 0;
        if (i + 2 < tokens.size() && !tokens[i + 1].text.empty() && tokens[i + 2].letter == 'M')
            values.separator = std::string(Utf8FirstChars(tokens[i + 1].text, 1));
        break;
    }
    return values;
}

std::optional<std::string> TranslateShortDate(std::string_view dateFormat) {
    std::string picture;
    bool hasField = false;
    for (const Token& t : TokensOf(dateFormat)) {
        // The short picture has no quoting: a literal M, d or y would be read as a field.
        if (!t.field) {
            if (t.text.find_first_of("Mdy") != std::string::npos)
                return std::nullopt;
            picture += t.text;
            continue;
        }
        std::string field = NumericField(t);
        if (field.empty() || (!picture.empty() && picture.back() == field.front()))
            return std::nullopt;
        picture += field;
        hasField = true;
    }
    return Bounded(std::move(picture), hasField);
}

std::optional<std::string> TranslateLongDate(std::string_view dateTimeFormat,
                                             std::string_view dateFormat) {
    std::vector<Token> tokens = TokensOf(dateTimeFormat, {{}, dateFormat});
    std::string picture;
    bool hasField = false, lastWasField = false, droppedSince = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (!t.field) {
            std::string kept = KeptLiteral(tokens, i);
            if (kept.find('\'') != std::string::npos)
                return std::nullopt;
            if (!kept.empty()) {
                picture += "'" + kept + "'";
                lastWasField = false;
            }
        } else if (IsTimeField(t.letter)) {
            droppedSince = true;
        } else {
            std::string field = LongField(t);
            if (field.empty())
                return std::nullopt;
            // Keep fields apart where the dropped time stood, and equal letters from merging.
            if (lastWasField && droppedSince)
                picture += "' '";
            else if (lastWasField && picture.back() == field.front())
                picture += "''";
            picture += field;
            hasField = lastWasField = true;
            droppedSince = false;
        }
    }
    return Bounded(std::move(picture), hasField);
}

} // namespace tn
