// The system clipboard as the editing commands see it: text as the bytes of a document.
#pragma once

#include "core/platform/user_interface.h"

#include <functional>
#include <string>

namespace tn::ui {

// The clipboard holds characters; a document holds UTF-8 or, when its text is not valid
// UTF-8, one byte per character (Latin-1). `utf8` says which the document uses now.
class CQtClipboard final : public IClipboard {
public:
    explicit CQtClipboard(std::function<bool()> utf8) : utf8_(std::move(utf8)) {}
    bool GetText(std::string& text) override;
    bool SetText(const std::string& text) override;

private:
    std::function<bool()> utf8_;
};

} // namespace tn::ui
