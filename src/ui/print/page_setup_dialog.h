// CPageSetupDialog (470): header, footer and the four margins in the regional unit.
#pragma once

#include "core/platform/user_interface.h"
#include "core/print/page_setup.h"

#include <QDialog>

#include <functional>
#include <map>

class QLineEdit;
class QGroupBox;

namespace tn::ui {

class CPageSetupDialog final : public QDialog {
    Q_OBJECT
public:
    // Control ids, which are also the controls' object names.
    enum Control : int {
        kOk = 1,
        kCancel = 2,
        kHeader = 201,
        kFooter = 202,
        kLeft = 203,
        kRight = 204,
        kTop = 205,
        kBottom = 206,
        kMargins = 221,
        kHelp = 259,
    };

    CPageSetupDialog(const PageSetup& current, const MarginUnits& units, const UserInterface& ui,
                     std::function<void()> help, QWidget* parent = nullptr);

    QLineEdit* Field(int id) const;
    QGroupBox* MarginsBox() const { return margins_; }
    // The page setup taken by OK.
    const PageSetup& Result() const { return result_; }

    // OK: takes header and footer, then reads Left, Right, Top and Bottom; the first field
    // that does not read keeps the dialog open with the focus.
    void accept() override;

private:
    QLineEdit* AddField(int id);
    bool ReadField(int id, int& value);
    bool CheckLength(int id);

    const UserInterface& ui_;
    MarginUnits units_;
    std::function<void()> help_;
    PageSetup result_;
    QGroupBox* margins_ = nullptr;
    std::map<int, QLineEdit*> fields_;
};

} // namespace tn::ui
