// SPDX-License-Identifier: MIT
#include "TUiFormFile.h"

#include "TUiFileCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the system's message for an errno value, decoded from the local 8-bit encoding, so that
// error() reads like "No such file or directory".
QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

TUiFormFile::TUiFormFile(const QString& path) {
    // Opened without blocking, so that a pipe with no writer does not hang the open; the file
    // must then be a regular one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // When the open fails, bytes() stays empty and error() holds the reason taken from errno.
    if (fd < 0) {
        m_error = SystemReason(errno);
        return;
    }
    struct stat status {};
    // Runs fstat on the open descriptor rather than on the path, so the type that is checked is
    // the type of the file that is read.
    if (::fstat(fd, &status) != 0) {
        m_error = SystemReason(errno);
    } else if (S_ISDIR(status.st_mode)) {
        // A directory can be opened read-only, so EISDIR is given explicitly to get the system's
        // own phrase for it.
        m_error = SystemReason(EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
        m_error = QCoreApplication::translate("TUiFormFile", "not a regular file");
    } else {
        // One byte past the limit is enough for TUiFileCheck to refuse the file. A 2 MiB file
        // yields 1 048 577 bytes, and the rest is never read.
        const qint64 most = TUiFileCheck::MaxFileBytes + 1;
        m_bytes.resize(most);
        qint64 got = 0;
        while (got < most) {
            const ssize_t n = ::read(fd, m_bytes.data() + got, static_cast<size_t>(most - got));
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_error = SystemReason(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        // On a read error the buffer is emptied, so bytes() is empty whenever error() is set.
        m_bytes.resize(m_error.isEmpty() ? got : 0);
    }
    ::close(fd);
}
