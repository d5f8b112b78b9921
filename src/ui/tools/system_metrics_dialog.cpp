// The System Metrics dialog.
#include "ui/tools/system_metrics_dialog.h"

#include "core/resources/string_table.h"
#include "core/tools/system_metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CSystemMetricsDialog::CSystemMetricsDialog(MetricSource metrics, QWidget* parent)
    : QDialog(parent), metrics_(std::move(metrics)) {
    setObjectName("340");
    setWindowTitle("Window System Metrics");
    names_ = new QListWidget(this);
    names_->setObjectName(QString::number(kNames));
    description_ = new QLabel(this);
    description_->setObjectName(QString::number(kDescription));
    description_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setMinimumSize(260, 110);
    value_ = new QLabel(this);
    value_->setObjectName(QString::number(kValue));
    value_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value_->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton("Close", this);
    close->setObjectName(QString::number(kClose));
    close->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(description_, 1);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel("Current setting:", this));
    valueRow->addWidget(value_, 1);
    right->addLayout(valueRow);
    right->addWidget(close, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(names_);
    layout->addLayout(right, 1);

    for (const MetricEntry& entry : MetricTable())
        names_->addItem(QString::fromLatin1(entry.name));
    connect(names_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ShowMetric(row);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    names_->setCurrentRow(0);
    names_->setFocus();
}

void CSystemMetricsDialog::ShowMetric(int entry) {
    std::span<const MetricEntry> table = MetricTable();
    if (entry < 0 || static_cast<std::size_t>(entry) >= table.size())
        return;
    int index = table[static_cast<std::size_t>(entry)].index;
    if (const char* text = FindString(static_cast<unsigned>(index)))
        description_->setText(QString::fromUtf8(text));
    value_->setText(QString::fromStdString(MetricValueText(metrics_ ? metrics_(index) : 0)));
}

} // namespace tn::ui
