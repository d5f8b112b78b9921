// The capabilities the frame is made with: each registers its commands with the router here,
// in this order, before the first window opens.
#include "ui/frame/tn_frame.h"

#include "ui/print/print_controller.h"
#include "ui/search/search_controller.h"
#include "ui/project/build_controller.h"

#include <memory>

namespace tn::ui {

void CTnFrame::AddCapabilities() {
    AddController(std::make_unique<CSearchController>(*this));
    AddController(std::make_unique<CPrintController>(*this));
    AddController(std::make_unique<CBuildController>(*this, runner_));
}

} // namespace tn::ui
