#pragma once

#include <sys/resource.h>

#include <csignal>

// The process's soft limit on the size of the files it writes, lowered for
// the life of the object: a write past it fails with EFBIG, as on a full
// disk, and needs no root. SIGXFSZ, which would end the process, is ignored
// meanwhile. Processes started while it holds inherit both, so test servers
// are started before.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // Whether the limit could be lowered.
    bool isSet() const { return set_; }

private:
    rlimit earlier_{};
    struct sigaction earlierAction_ {};
    bool set_ = false;
};
