// File URIs of the protocol and the paths they name.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// "file://" and the absolute path with every byte but the unreserved ones and "/" written as
// %XX, so that blanks, "#", "%" and bytes of any encoding survive the trip.
std::string FileUriFromPath(std::string_view path);

// The absolute path of a "file:" URI (empty authority or "localhost"); false for another
// scheme, a relative path, a malformed %XX or a decoded NUL byte.
bool PathFromFileUri(std::string_view uri, std::string& path);

} // namespace tn
