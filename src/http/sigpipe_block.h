#pragma once

#include <csignal>

namespace scraper {

/// Keeps SIGPIPE blocked for this thread while OpenSSL writes to a peer that may have gone.
/// Every step that fails raises "OSError".
class SigpipeBlock {
public:
    SigpipeBlock();
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;
    ~SigpipeBlock();

    /// Takes the signal that a write has just raised by failing with EPIPE.
    void discardSignal();

    /// Ends the block as the destructor would, but can report a failure.
    void lift();

private:
    sigset_t sigpipe_{};
    /// False if the signal was blocked already: then it is not this object's to take or unblock.
    bool owned_ = false;
};

}  // namespace scraper
