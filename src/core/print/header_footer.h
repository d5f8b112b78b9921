// Header and footer templates: the codes &l &c &r (alignment) and &f &F &p &d &D &t (fields)
// turned into the parts a page prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn {

enum class TextAlign { left, centre, right };

// What the field codes insert.
struct PageFields {
    std::string documentName; // &f
    std::string fullName;     // &F
    int page = 1;             // &p
    std::string shortDate;    // &d
    std::string longDate;     // &D
    std::string time;         // &t
};

// One run of text and where it stands: the left edge, the centre or the right edge of the
// text area.
struct HeaderPart {
    TextAlign align = TextAlign::centre;
    std::string text;
    bool operator==(const HeaderPart&) const = default;
};

// The non-empty parts of `pattern` in order. Text starts centred; &l, &c and &r end the part
// collected so far and move to the left, the centre or the right; "&" with another character
// stays as both characters, and a trailing "&" stays.
std::vector<HeaderPart> ExpandHeaderFooter(std::string_view pattern, const PageFields& fields);

} // namespace tn
