#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace hh {

/// Mutes standard error for as long as it lives. The system's display and sound libraries print there as they probe for
/// devices, which would bury our own one line about the result. Internal to the hosts.
class QuietConsole {
public:
    QuietConsole() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        m_Saved = ::dup(STDERR_FILENO);
        if (m_Saved >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietConsole() {
        if (m_Saved < 0) return;
        ::dup2(m_Saved, STDERR_FILENO);
        ::close(m_Saved);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int m_Saved = -1;
};

}  // namespace hh
