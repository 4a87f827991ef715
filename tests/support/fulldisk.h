#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past 1 KiB, as on a full
// disk; the signal that would end the process is ignored, as the program does.
class FullDisk
{
public:
    FullDisk()
        : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_limit) != 0)
            return;
        const rlimit tight{1024, m_limit.rlim_max};
        m_holds = ::setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~FullDisk()
    {
        if (m_holds)
            ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool holds() const { return m_holds; }

private:
    rlimit m_limit{};
    void (*m_signal)(int);
    bool m_holds = false;
};
