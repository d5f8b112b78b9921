// The help window: shows topics of a help file, its contents, and a keyword search box.
#pragma once

#include "core/help/help_file.h"
#include "core/help/help_service.h"
#include "core/platform/user_interface.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace tn::ui {

class CHelpViewer final : public QWidget, public IHelpService {
    Q_OBJECT
public:
    explicit CHelpViewer(IMessageBox& messages, QWidget* parent = nullptr);
    // The window the viewer opens centred over the first time it is shown; after that it
    // keeps the size and place it was given (it only hides when closed).
    void SetAnchor(QWidget* anchor) { anchor_ = anchor; }
    // A place kept from an earlier run (the window's geometry without its frame): the viewer
    // opens there instead of centred.
    void SetPlace(const QRect& rect);
    // Where the viewer stands, in the same terms, once it has been shown; none before.
    std::optional<QRect> Place() const;

    bool HelpContext(const std::string& file, int topic) override;
    bool HelpPartialKey(const std::string& file, const std::string& key) override;
    bool HelpManualPage(const std::vector<std::string>& sections,
                        const std::string& word) override;
    bool HelpIndex(const std::string& file) override;
    void HelpQuit() override;

    // What the window shows, for tests: the topic number (-1 while only the search box is
    // up), the file, the search box and its matches as "keyword" texts.
    int CurrentTopic() const { return current_; }
    const std::string& CurrentFile() const { return file_; }
    QString TopicText() const;
    bool SearchShown() const;
    QString SearchKey() const;
    QStringList SearchMatches() const;
    // Opens the topic of the selected (or first) match of the search box.
    void OpenSelectedMatch();
    void Back();
    void SetSearchKey(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool LoadFile(const std::string& file);
    void ShowTopic(int topic, bool remember);
    void ShowSearch(const std::string& key);
    void ShowPlainText(const QString& title, const QString& text);
    void UpdateMatches();
    void Present();

    IMessageBox& messages_;
    QTextBrowser* text_;
    QWidget* searchPanel_;
    QLineEdit* searchEdit_;
    QListWidget* matchList_;
    QPushButton* backButton_;
    std::string file_;
    std::filesystem::file_time_type loadedTime_{};
    CHelpFile help_;
    std::vector<HelpIndexEntry> matches_;
    std::vector<int> history_;
    int current_ = -1;
    QPointer<QWidget> anchor_;
    bool placed_ = false;
};

} // namespace tn::ui
