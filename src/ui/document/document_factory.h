// How the frame makes document windows: new untitled ones, and ones opened on a file. The
// program plugs in the file edit window's factory.
#pragma once

#include <optional>
#include <string>

namespace tn::ui {

class CTnChild;
class IFrameServices;

class IDocumentFactory {
public:
    virtual ~IDocumentFactory() = default;
    // A new untitled document window with the open options; none on failure (reported).
    virtual CTnChild* NewDocument(IFrameServices& frame, unsigned options) = 0;
    // Opens a file as a document window, with the open options or the defaults of new
    // windows; false when it did not open (reported).
    virtual bool OpenFile(IFrameServices& frame, const std::string& path,
                          std::optional<unsigned> options) = 0;
    // A document window named after the file `path`, which is not on disk, holding no text
    // yet (a recovered copy's text goes into it); none when windows of this kind cannot.
    virtual CTnChild* NewDocumentFor(IFrameServices&, const std::string&, unsigned) {
        return nullptr;
    }
};

} // namespace tn::ui
