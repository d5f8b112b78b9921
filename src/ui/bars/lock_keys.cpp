// The lock keys' state from the keyboard indicators.
#include "ui/bars/lock_keys.h"

#include <filesystem>
#include <fstream>

namespace tn::ui {

bool SystemLockKeys::AnyLedOn(const std::string& suffix) const {
    std::error_code error;
    std::filesystem::directory_iterator it(ledDirectory_, error);
    if (error)
        return false;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        if (name.size() < suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::ifstream in(entry.path() / "brightness");
        int brightness = 0;
        if (in >> brightness && brightness > 0)
            return true;
    }
    return false;
}

} // namespace tn::ui
