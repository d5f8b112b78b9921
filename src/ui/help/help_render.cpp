// Rendering help topics as rich text.
#include "ui/help/help_render.h"

namespace tn::ui {

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

std::string RenderSpans(const CHelpFile& file, const std::string& text) {
    std::string out;
    for (const HelpSpan& span : SplitHelpLinks(text)) {
        if (!span.link) {
            out += EscapeHtml(span.text);
            continue;
        }
        const HelpTopic* target = file.FindTopic(span.topic);
        std::string label = !span.text.empty() ? span.text
                            : target           ? target->title
                                               : "topic " + std::to_string(span.topic);
        if (target)
            out += "<a href=\"" + std::string(kTopicLinkScheme) + ":" + std::to_string(span.topic) +
                   "\">" + EscapeHtml(label) + "</a>";
        else
            out += EscapeHtml(label);
    }
    return out;
}

} // namespace

std::string RenderTopicHtml(const CHelpFile& file, const HelpTopic& topic) {
    std::string html = "<h2>" + EscapeHtml(topic.title) + "</h2>\n";
    bool inList = false;
    for (const HelpBlock& block : topic.blocks) {
        if (block.kind != HelpBlockKind::item && inList) {
            html += "</ul>\n";
            inList = false;
        }
        switch (block.kind) {
        case HelpBlockKind::paragraph:
            html += "<p>" + RenderSpans(file, block.text) + "</p>\n";
            break;
        case HelpBlockKind::item:
            if (!inList)
                html += "<ul>\n";
            inList = true;
            html += "<li>" + RenderSpans(file, block.text) + "</li>\n";
            break;
        case HelpBlockKind::example:
            html += "<pre>" + EscapeHtml(block.text) + "</pre>\n";
            break;
        }
    }
    if (inList)
        html += "</ul>\n";
    return html;
}

} // namespace tn::ui
