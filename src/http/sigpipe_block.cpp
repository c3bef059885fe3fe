#include "http/sigpipe_block.h"

#include <cerrno>
#include <utility>

#include "http/os_error.h"

namespace scraper {
namespace {

void checkErrorNumber(int number, std::string_view info) {
    if (number != 0) {
        raiseOsError(number, info);
    }
}

}  // namespace

SigpipeBlock::SigpipeBlock() {
    if (sigemptyset(&sigpipe_) != 0) {
        raiseOsError(errno);
    }
    if (sigaddset(&sigpipe_, SIGPIPE) != 0) {
        raiseOsError(errno, "Couldn't add SIGPIPE to Sigset");
    }
    sigset_t before{};
    checkErrorNumber(pthread_sigmask(SIG_BLOCK, &sigpipe_, &before), "Couldn't block SIGPIPE");
    owned_ = sigismember(&before, SIGPIPE) == 0;
}

SigpipeBlock::~SigpipeBlock() {
    if (owned_) {
        pthread_sigmask(SIG_UNBLOCK, &sigpipe_, nullptr);
    }
}

void SigpipeBlock::discardSignal() {
    if (owned_) {
        int taken = 0;
        checkErrorNumber(sigwait(&sigpipe_, &taken), "Couldn't select SIGPIPE");
    }
}

void SigpipeBlock::lift() {
    if (std::exchange(owned_, false)) {
        checkErrorNumber(pthread_sigmask(SIG_UNBLOCK, &sigpipe_, nullptr),
                         "Couldn't unblock SIGPIPE");
    }
}

}  // namespace scraper
