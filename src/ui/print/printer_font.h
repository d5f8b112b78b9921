// The printer font: made in the printer's dots for a job, and chosen in the font dialog.
#pragma once

#include "core/app/screen_font.h"
#include "core/platform/user_interface.h"

#include <QFont>

#include <optional>

class QWidget;

namespace tn::ui {

class CPrintSettings;
class IDialogRunner;

// The font of `description` (heights in points) at `logPixelsY` dots per inch; nothing when
// the face is not one of the system's fonts.
std::optional<QFont> CreatePrinterFont(const ScreenFontDescription& description, int logPixelsY);

// The font dialog of fixed-pitch fonts, opened on `current`; the chosen font with its height
// as a negative point size, or nothing when cancelled or no printer can be reached.
std::optional<ScreenFontDescription> ChoosePrinterFont(CPrintSettings& printing,
                                                       const ScreenFontDescription& current,
                                                       const UserInterface& ui,
                                                       IDialogRunner& dialogs, QWidget* parent);

} // namespace tn::ui
