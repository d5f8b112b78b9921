// The About box (300): title, release and banner lines, and the memory figures.
#pragma once

#include "ui/app/memory_status.h"

#include <QDialog>

#include <string>

namespace tn::ui {

class CAboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent, const MemoryStatus& memory = ReadMemoryStatus());

    // The text of the "Resources Available:" group, as formatted from string 500.
    const std::string& MemoryText() const { return memoryText_; }

private:
    std::string memoryText_;
};

// String 500 filled with the figures.
std::string FormatMemoryText(const MemoryStatus& memory);

} // namespace tn::ui
