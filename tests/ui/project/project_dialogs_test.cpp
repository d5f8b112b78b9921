// The Select Project Directory and Configure Project dialogs: what their buttons allow, the
// option list and Set, a preset switch that stays, and empty values that survive a save.
#include "project_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

namespace tn::test {
namespace {

using Select = ui::CSelectProjectDialog;
using Configure = ui::CConfigureProjectDialog;

TEST(SelectProjectDialog, TheButtonsFollowTheTextAndTheList) {
    QtApp qt;
    Select dialog("/p/b", {"/p/c", "/p/b", "/p/a", "", "/p/ignored"}, {});
    QComboBox* box = dialog.PathBox();
    ASSERT_EQ(box->count(), 3); // up to the first empty entry, sorted
    EXPECT_EQ(box->itemText(0), "/p/a");
    EXPECT_EQ(dialog.CurrentIndex(), 1);
    EXPECT_EQ(box->currentText(), "/p/b");
    EXPECT_FALSE(dialog.Button(Select::kChangeTo)->isEnabled());
    EXPECT_TRUE(dialog.Button(Select::kExitProject)->isEnabled());

    box->setEditText("/p/B"); // names keep their case: another directory
    EXPECT_TRUE(dialog.Button(Select::kChangeTo)->isEnabled());
    box->setEditText("");
    EXPECT_FALSE(dialog.Button(Select::kChangeTo)->isEnabled());
    EXPECT_FALSE(dialog.Button(Select::kExitProject)->isEnabled());
    box->setEditText("/p/b");
    EXPECT_FALSE(dialog.Button(Select::kChangeTo)->isEnabled());

    // Choosing the current project again ends the dialog as cancelled.
    dialog.ChangeTo();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    box->setEditText("/p/new");
    dialog.ChangeTo();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenPath(), "/p/new");
    dialog.ExitProject();
    EXPECT_EQ(dialog.ChosenPath(), "");

    Select none("", {"/p/a"}, {});
    EXPECT_EQ(none.CurrentIndex(), -1);
    EXPECT_FALSE(none.Button(Select::kExitProject)->isEnabled());
}

class ConfigureTest : public ProjectTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory(project);
        Start();
        SelectProject(project);
        ASSERT_EQ(ProjectDir(), project);
    }
    // Runs Configure Project with `body` acting on the open dialog; true closes it with Close,
    // false with Escape.
    void Configure(const std::function<bool(ui::CConfigureProjectDialog&)>& body) {
        dialogs.script.push_back([body](QDialog& d) {
            auto& dialog = dynamic_cast<ui::CConfigureProjectDialog&>(d);
            if (body(dialog))
                dialog.accept();
            else
                dialog.reject();
            return dialog.result();
        });
        Command(kCmdConfigureProject);
    }
    std::string Option(unsigned key) {
        std::string value;
        App().settings.GetCompilerValue(key, value);
        return value;
    }
};

TEST_F(ConfigureTest, SetReplacesTheLineInItsPlaceAndTheValueStaysEmptyAfterAReload) {
    Configure([](ui::CConfigureProjectDialog& dialog) {
        dialog.Options()->setCurrentRow(17); // BuildDebug
        EXPECT_EQ(dialog.Field(Configure::kOption)->text(), "BuildDebug");
        EXPECT_EQ(dialog.Field(Configure::kSetting)->text(), "DEBUG=1");
        EXPECT_FALSE(dialog.SetButton()->isEnabled());
        EXPECT_TRUE(dialog.Field(Configure::kOption)->isReadOnly());
        dialog.Field(Configure::kSetting)->setText("");
        dialog.Set();
        EXPECT_EQ(dialog.OptionLines()[17], "BuildDebug=");
        EXPECT_EQ(dialog.Options()->currentRow(), 17);
        EXPECT_EQ(dialog.OptionLines().size(), 28u);
        dialog.DebugBuild()->setChecked(true);
        return true;
    });
    EXPECT_EQ(Option(str::kOptBuildDebug), "");
    EXPECT_TRUE(App().settings.debugBuild);
    // Saved into the project's file and read again: still empty, not the preset's default.
    ExitProject();
    SelectProject(project);
    EXPECT_EQ(Option(str::kOptBuildDebug), "");
    EXPECT_TRUE(App().settings.debugBuild);
}

TEST_F(ConfigureTest, APresetSwitchShowsItsValuesAtOnceAndStaysAfterEscape) {
    std::vector<std::string> other, clang;
    Configure([&](ui::CConfigureProjectDialog& dialog) {
        dialog.Environment()->setCurrentIndex(4); // Other
        other = dialog.OptionLines();
        dialog.Environment()->setCurrentIndex(3); // Clang C++
        clang = dialog.OptionLines();
        dialog.Field(Configure::kExecutable)->setText("dropped");
        return false;
    });
    ASSERT_EQ(other.size(), 28u);
    for (const std::string& line : other)
        EXPECT_EQ(line.back(), '=') << line; // Other has no defaults
    EXPECT_EQ(clang[0], "Compiler=clang++");
    EXPECT_EQ(App().settings.compilerSection, 7);
    std::string target;
    EXPECT_FALSE(App().settings.GetProjectValue(str::kKeyTarget, target) && !target.empty());
}

} // namespace
} // namespace tn::test
