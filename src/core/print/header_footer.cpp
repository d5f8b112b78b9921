// Expansion of header and footer templates.
#include "core/print/header_footer.h"

namespace tn {

std::vector<HeaderPart> ExpandHeaderFooter(std::string_view pattern, const PageFields& fields) {
    std::vector<HeaderPart> parts;
    HeaderPart current;
    auto moveTo = [&](TextAlign align) {
        if (!current.text.empty())
            parts.push_back(current);
        current = {align, {}};
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '&') {
            current.text += c;
            continue;
        }
        if (i + 1 == pattern.size()) {
            current.text += '&';
            break;
        }
        char code = pattern[++i];
        switch (code) {
        case 'l':
            moveTo(TextAlign::left);
            break;
        case 'c':
            moveTo(TextAlign::centre);
            break;
        case 'r':
            moveTo(TextAlign::right);
            break;
        case 'f':
            current.text += fields.documentName;
            break;
        case 'F':
            current.text += fields.fullName;
            break;
        case 'p':
            current.text += std::to_string(fields.page);
            break;
        case 'd':
            current.text += fields.shortDate;
            break;
        case 'D':
            current.text += fields.longDate;
            break;
        case 't':
            current.text += fields.time;
            break;
        default:
            current.text += '&';
            current.text += code;
            break;
        }
    }
    moveTo(TextAlign::left);
    return parts;
}

} // namespace tn
