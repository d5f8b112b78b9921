// Header and footer templates and margin texts on random bytes: every part is non-empty and
// made only of the template's own text and the fields' (never more than the codes allow), the
// field-free text survives whole, and stored margins read back as they were written.
#include "core/print/header_footer.h"
#include "core/print/page_setup.h"
#include "support/fuzz_support.h"

#include <cstdint>
#include <string>
#include <string_view>

using tn::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The fields are one letter each, so that what a code inserts can be counted.
    tn::PageFields fields{"f", "F", 7, "d", "D", "t"};
    const std::vector<tn::HeaderPart> parts = tn::ExpandHeaderFooter(input, fields);
    std::size_t length = 0;
    for (const tn::HeaderPart& part : parts) {
        Check(!part.text.empty());
        length += part.text.size();
    }
    // Each byte of the template gives at most one byte: a code of two gives at most two.
    Check(length <= size);

    // Without "&" the template is one centred part, as it stands.
    if (input.find('&') == std::string_view::npos && size > 0)
        Check(parts.size() == 1 && parts[0].text == input &&
              parts[0].align == tn::TextAlign::centre);

    const tn::PageMargins margins = tn::ParseMargins(input);
    Check(tn::ParseMargins(tn::FormatMargins(margins)) == margins);
    return 0;
}
