// How the frame makes document windows: new untitled ones, and ones opened on a file. The
// file edit window plugs its own in; until then new windows are plain ones.
#pragma once

#include <optional>
#include <string>

namespace tn::ui {

class CTnChild;
class CTnFrame;

class IDocumentFactory {
public:
    virtual ~IDocumentFactory() = default;
    // A new untitled document window with the open options; none on failure (reported).
    virtual CTnChild* NewDocument(CTnFrame& frame, unsigned options) = 0;
    // Opens a file as a document window, with the open options or the defaults of new
    // windows; false when it did not open (reported).
    virtual bool OpenFile(CTnFrame& frame, const std::string& path,
                          std::optional<unsigned> options) = 0;
};

// New windows with an empty body titled File1, File2, ...; files do not open.
class CPlainDocumentFactory final : public IDocumentFactory {
public:
    CTnChild* NewDocument(CTnFrame& frame, unsigned options) override;
    bool OpenFile(CTnFrame& frame, const std::string& path,
                  std::optional<unsigned> options) override;

private:
    int untitledCount_ = 0;
};

} // namespace tn::ui
