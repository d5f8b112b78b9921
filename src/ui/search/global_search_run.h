// A global search run for its dialog: the results in a log window, the cancel box while it
// runs.
#pragma once

#include "core/search/global_search.h"

namespace tn::ui {

class IFrameServices;

// Searches as the request says into a new log, which stays (marked clean) when something
// matched and goes otherwise. Out of memory is reported; its outcome is then "not found".
GrepOutcome RunGlobalSearchIntoLog(IFrameServices& frame, const GrepRequest& request);

} // namespace tn::ui
