/*
 * Ignores the signal before lowering the limit and restores them in the opposite order, so no
 * write can meet the lowered limit with the signal still deadly.
 */
#include "FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (::getrlimit(RLIMIT_FSIZE, &earlier_) != 0 || ::sigaction(SIGXFSZ, &ignore, &earlierAction_) != 0)
        return;
    // The hard limit stays, so the soft one can be raised again without privileges.
    rlimit lowered = earlier_;
    lowered.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    if (!set_)
        ::sigaction(SIGXFSZ, &earlierAction_, nullptr);
}

FileSizeLimit::~FileSizeLimit()
{
    if (!set_)
        return;
    ::setrlimit(RLIMIT_FSIZE, &earlier_);
    ::sigaction(SIGXFSZ, &earlierAction_, nullptr);
}
