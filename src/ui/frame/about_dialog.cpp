// The About box.
#include "ui/frame/about_dialog.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tn::ui {

std::string FormatMemoryText(const MemoryStatus& memory) {
    std::string pattern = LoadString(str::kAboutMemory);
    return FormatBounded(kMessageBufferSize, pattern.c_str(), memory.totalKb, memory.freeKb,
                         memory.loadPercent);
}

CAboutDialog::CAboutDialog(QWidget* parent, const MemoryStatus& memory)
    : QDialog(parent), memoryText_(FormatMemoryText(memory)) {
    setObjectName("300");
    setWindowTitle("About");
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QString::fromStdString(LoadString(str::kProductName)), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QString::fromStdString(LoadString(str::kRelease)), this), 0,
                      Qt::AlignHCenter);
    layout->addWidget(new QLabel(QString::fromStdString(LoadString(str::kBanner)), this), 0,
                      Qt::AlignHCenter);

    // The memory lines are "\tname:\t\tvalue": laid out as a table of names and values.
    auto* group = new QGroupBox("Resources Available:", this);
    auto* grid = new QGridLayout(group);
    QStringList lines = QString::fromStdString(memoryText_).split('\n');
    for (int row = 0; row < lines.size(); ++row) {
        QStringList parts = lines[row].split('\t', Qt::SkipEmptyParts);
        for (int column = 0; column < parts.size() && column < 2; ++column)
            grid->addWidget(new QLabel(parts[column], group), row, column,
                            column == 1 ? Qt::AlignRight : Qt::AlignLeft);
    }
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tn::ui
