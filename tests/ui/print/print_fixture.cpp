// The printing tests' fixture and the PDF readers.
#include "print_fixture.h"

#include "ui/print/print_window.h"

#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fstream>

namespace tn::test {

namespace {

// Runs a poppler tool; its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

ScriptedDialogs::Answer AcceptPrint(std::function<void(QPrinter&)> choose) {
    return [choose](QDialog& dialog) {
        auto* print = dynamic_cast<QPrintDialog*>(&dialog);
        if (!print)
            return static_cast<int>(QDialog::Rejected);
        if (choose)
            choose(*print->printer());
        return static_cast<int>(QDialog::Accepted);
    };
}

std::function<void(QPrinter&)> Pages(int from, int to) {
    return [from, to](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    };
}

std::vector<std::string> PdfPages(const std::string& pdf) {
    QByteArray text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    std::vector<std::string> pages;
    for (const QByteArray& page : text.split('\f'))
        pages.push_back(page.toStdString());
    if (!pages.empty() && pages.back().empty())
        pages.pop_back();
    return pages;
}

std::vector<PdfWord> PdfWords(const std::string& pdf) {
    QString html =
        QString::fromUtf8(RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"}));
    std::vector<PdfWord> words;
    int page = 0;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="(-?[0-9.]+)" yMin="(-?[0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toStdString()});
    }
    return words;
}

std::vector<std::string> PdfImages(const std::string& pdf) {
    QTemporaryDir dir;
    QString prefix = dir.path() + "/page";
    RunTool("pdftoppm", {"-r", "30", "-gray", QString::fromStdString(pdf), prefix});
    std::vector<std::string> images;
    for (int page = 1;; ++page) {
        std::string bytes;
        for (const char* digits : {"%d", "%02d", "%03d"}) {
            char name[16];
            std::snprintf(name, sizeof name, digits, page);
            bytes = ReadFileBytes((prefix + "-" + name + ".pgm").toStdString());
            if (!bytes.empty())
                break;
        }
        if (bytes.empty())
            return images;
        images.push_back(bytes);
    }
}

std::string PrintTest::OpenFile(const std::string& name, const std::string& bytes) {
    std::string path = dir.Write(name, bytes);
    EXPECT_TRUE(Frame().OpenFile(path, std::nullopt));
    return path;
}

void PrintTest::Settings(const std::string& lines) {
    std::ofstream(ini) << "[Settings]\n" << lines;
}

PrintOutcome PrintTest::Print(ScriptedDialogs::Answer answer) {
    dialogs.script.push_back(std::move(answer));
    App().printSettings->lastOutcome = PrintOutcome::failed;
    EXPECT_TRUE(Command(kCmdPrint));
    return App().printSettings->lastOutcome;
}

std::string PrintTest::Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (i < count ? "\r\n" : "");
    return text;
}

} // namespace tn::test
