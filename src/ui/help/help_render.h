// A help topic as the rich text the help window shows.
#pragma once

#include "core/help/help_file.h"

#include <string>

namespace tn::ui {

// The scheme of links between topics: "topic:N".
inline constexpr const char* kTopicLinkScheme = "topic";

// The topic's title as a heading, then its blocks; links to topics that the file lacks are
// shown as plain text. Every text from the file is escaped.
std::string RenderTopicHtml(const CHelpFile& file, const HelpTopic& topic);

// Text with &, <, > and " escaped for rich text.
std::string EscapeHtml(const std::string& text);

} // namespace tn::ui
