// The help window.
#include "ui/help/help_viewer.h"

#include "core/help/manual_page.h"
#include "core/project/program_search.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/help/help_render.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tn::ui {

namespace {

constexpr const char* kCannotOpen = "Cannot open the help file\n'%s'\n(it %s)";
constexpr const char* kNoTopic = "Help topic %d is not in the help file\n'%s'";
constexpr const char* kEmptyFile = "The help file\n'%s'\nhas no topics";

} // namespace

CHelpViewer::CHelpViewer(IMessageBox& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages) {
    setObjectName("HelpViewer");
    setWindowTitle(QString::fromUtf8(LoadString(str::kProductName) + " Help"));
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* search = new QPushButton(tr("&Search..."), this);
    backButton_ = new QPushButton(tr("&Back"), this);
    backButton_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(search);
    buttons->addWidget(backButton_);
    buttons->addStretch();

    searchPanel_ = new QWidget(this);
    searchEdit_ = new QLineEdit(searchPanel_);
    searchEdit_->setObjectName("HelpSearchKey");
    matchList_ = new QListWidget(searchPanel_);
    matchList_->setObjectName("HelpMatches");
    auto* searchLayout = new QVBoxLayout(searchPanel_);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* prompt = new QLabel(tr("Type a &word, or pick one from the list:"), searchPanel_);
    prompt->setBuddy(searchEdit_);
    searchLayout->addWidget(prompt);
    searchLayout->addWidget(searchEdit_);
    searchLayout->addWidget(matchList_);
    searchPanel_->hide();

    text_ = new QTextBrowser(this);
    text_->setObjectName("HelpText");
    text_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(searchPanel_);
    layout->addWidget(text_, 1);
    resize(560, 480);

    connect(contents, &QPushButton::clicked, this, [this] { HelpIndex(file_); });
    connect(search, &QPushButton::clicked, this,
            [this] { ShowSearch(searchEdit_->text().toStdString()); });
    connect(backButton_, &QPushButton::clicked, this, &CHelpViewer::Back);
    connect(searchEdit_, &QLineEdit::textEdited, this, &CHelpViewer::UpdateMatches);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &CHelpViewer::OpenSelectedMatch);
    connect(matchList_, &QListWidget::itemActivated, this, &CHelpViewer::OpenSelectedMatch);
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == kTopicLinkScheme)
            ShowTopic(url.path().toInt(), true);
    });
    searchEdit_->installEventFilter(this);
}

bool CHelpViewer::LoadFile(const std::string& file) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(file, error);
    if (file == file_ && !error && time == loadedTime_ && !help_.Topics().empty())
        return true;
    CHelpFile loaded;
    std::string reason;
    if (!CHelpFile::Load(file, loaded, reason)) {
        messages_.ShowMessage(Format(kCannotOpen, file.c_str(), reason.c_str()),
                              MB_ICONEXCLAMATION);
        return false;
    }
    if (loaded.Topics().empty()) {
        messages_.ShowMessage(Format(kEmptyFile, file.c_str()), MB_ICONEXCLAMATION);
        return false;
    }
    if (file != file_)
        history_.clear();
    file_ = file;
    loadedTime_ = error ? std::filesystem::file_time_type{} : time;
    help_ = std::move(loaded);
    return true;
}

bool CHelpViewer::HelpContext(const std::string& file, int topic) {
    if (!LoadFile(file))
        return false;
    if (!help_.FindTopic(topic)) {
        messages_.ShowMessage(Format(kNoTopic, topic, file.c_str()), MB_ICONEXCLAMATION);
        return false;
    }
    ShowTopic(topic, true);
    return true;
}

bool CHelpViewer::HelpPartialKey(const std::string& file, const std::string& key) {
    if (!LoadFile(file))
        return false;
    std::vector<HelpIndexEntry> found = help_.MatchPartialKey(key);
    bool oneTopic = !found.empty() && std::all_of(found.begin(), found.end(), [&](const auto& e) {
        return e.topic == found.front().topic;
    });
    if (!key.empty() && oneTopic) {
        searchPanel_->hide();
        ShowTopic(found.front().topic, true);
    } else {
        ShowSearch(key);
    }
    return true;
}

namespace {

// The page as the manual formats it for a terminal of 80 columns, read without a pager; empty
// when the manual has none (or cannot be run).
std::string ReadManualPage(const std::vector<std::string>& sections, const std::string& word) {
    constexpr int kManualTimeoutMs = 15000;
    std::vector<std::string> arguments = ManualArguments(sections, word);
    QStringList rest;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        rest << QString::fromStdString(arguments[i]);
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MANWIDTH", "80");
    environment.insert("MANPAGER", "cat");
    environment.insert("PAGER", "cat");
    environment.remove("MAN_KEEP_FORMATTING");
    man.setProcessEnvironment(environment);
    man.setStandardInputFile(QProcess::nullDevice());
    man.setStandardErrorFile(QProcess::nullDevice());
    // Looked up on the PATH only, never in the current folder.
    const std::string program = FindProgramOnPath(arguments.front());
    if (program.empty())
        return {};
    man.start(QString::fromStdString(program), rest);
    if (!man.waitForFinished(kManualTimeoutMs)) {
        man.kill();
        man.waitForFinished();
        return {};
    }
    if (man.exitStatus() != QProcess::NormalExit || man.exitCode() != 0)
        return {};
    return PlainManualText(man.readAllStandardOutput().toStdString());
}

} // namespace

bool CHelpViewer::HelpManualPage(const std::vector<std::string>& sections,
                                 const std::string& word) {
    std::string text = IsManualPageName(word) ? ReadManualPage(sections, word) : std::string();
    std::string list;
    for (const std::string& section : sections)
        list += (list.empty() ? "" : ", ") + section;
    if (text.empty()) {
        ShowPlainText(QString::fromStdString(word),
                      QString::fromUtf8(Format(LoadString(str::kNoManualEntry).c_str(),
                                               word.c_str(), list.c_str())));
        return false;
    }
    ShowPlainText(QString::fromUtf8(Format(LoadString(str::kManualPageTitle).c_str(),
                                           word.c_str())),
                  QString::fromUtf8(text));
    return true;
}

void CHelpViewer::ShowPlainText(const QString& title, const QString& text) {
    searchPanel_->hide();
    current_ = -1;
    setWindowTitle(title);
    text_->setHtml("<pre>" + QString::fromStdString(EscapeHtml(text.toStdString())) + "</pre>");
    text_->show();
    Present();
}

bool CHelpViewer::HelpIndex(const std::string& file) {
    if (file.empty() || !LoadFile(file))
        return false;
    searchPanel_->hide();
    ShowTopic(help_.Contents()->number, true);
    return true;
}

void CHelpViewer::HelpQuit() {
    hide();
    history_.clear();
    current_ = -1;
}

void CHelpViewer::ShowTopic(int topic, bool remember) {
    const HelpTopic* shown = help_.FindTopic(topic);
    if (!shown)
        return;
    if (remember && current_ >= 0 && current_ != topic)
        history_.push_back(current_);
    current_ = topic;
    setWindowTitle(QString::fromUtf8(LoadString(str::kProductName) + " Help"));
    text_->setHtml(QString::fromUtf8(RenderTopicHtml(help_, *shown)));
    text_->show();
    backButton_->setEnabled(!history_.empty());
    Present();
}

void CHelpViewer::ShowSearch(const std::string& key) {
    if (file_.empty())
        return;
    // Only the search box is up: whatever was shown before (a topic, a manual page) goes,
    // the topic into the history so that Back returns to it.
    if (current_ >= 0)
        history_.push_back(current_);
    current_ = -1;
    backButton_->setEnabled(!history_.empty());
    setWindowTitle(QString::fromUtf8(LoadString(str::kProductName) + " Help"));
    text_->clear();
    searchEdit_->setText(QString::fromStdString(key));
    UpdateMatches();
    searchPanel_->show();
    Present();
    searchEdit_->setFocus();
}

void CHelpViewer::UpdateMatches() {
    matches_ = help_.MatchPartialKey(searchEdit_->text().toStdString());
    matchList_->clear();
    for (const HelpIndexEntry& entry : matches_) {
        const HelpTopic* topic = help_.FindTopic(entry.topic);
        QString text = QString::fromStdString(entry.keyword);
        if (topic && topic->title != entry.keyword)
            text += QString::fromUtf8(" - ") + QString::fromStdString(topic->title);
        matchList_->addItem(text);
    }
    if (!matches_.empty())
        matchList_->setCurrentRow(0);
}

void CHelpViewer::OpenSelectedMatch() {
    int row = matchList_->currentRow();
    if (row < 0 || row >= static_cast<int>(matches_.size()))
        return;
    ShowTopic(matches_[static_cast<std::size_t>(row)].topic, true);
}

void CHelpViewer::Back() {
    if (history_.empty())
        return;
    int topic = history_.back();
    history_.pop_back();
    ShowTopic(topic, false);
}

void CHelpViewer::SetSearchKey(const QString& key) {
    searchEdit_->setText(key);
    UpdateMatches();
}

void CHelpViewer::SetPlace(const QRect& rect) {
    placed_ = true;
    setGeometry(rect);
}

std::optional<QRect> CHelpViewer::Place() const {
    if (!placed_)
        return std::nullopt;
    return geometry();
}

void CHelpViewer::Present() {
    show();
    // Placed once its size is final, that is once shown.
    if (!placed_ && anchor_) {
        placed_ = true;
        QRect mine = frameGeometry();
        mine.moveCenter(anchor_->frameGeometry().center());
        move(mine.topLeft());
    }
    raise();
    activateWindow();
}

bool CHelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchEdit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int row = matchList_->currentRow();
        if (key->key() == Qt::Key_Down && row + 1 < matchList_->count()) {
            matchList_->setCurrentRow(row + 1);
            return true;
        }
        if (key->key() == Qt::Key_Up && row > 0) {
            matchList_->setCurrentRow(row - 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Escape closes the window as a dialog's does, from whichever part has the focus (the parts
// leave the key to their window).
void CHelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString CHelpViewer::TopicText() const {
    return text_->toPlainText();
}
bool CHelpViewer::SearchShown() const {
    return !searchPanel_->isHidden();
}
QString CHelpViewer::SearchKey() const {
    return searchEdit_->text();
}

QStringList CHelpViewer::SearchMatches() const {
    QStringList texts;
    for (int i = 0; i < matchList_->count(); ++i)
        texts << matchList_->item(i)->text();
    return texts;
}

} // namespace tn::ui
