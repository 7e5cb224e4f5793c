// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

/// Reads a form's file whole, once, so that the bytes checked are the bytes loaded.
///
/// Only a regular file is read (a pipe would block, a device never end), and at most one byte
/// more than TUiFileCheck::MaxFileBytes: a larger file is refused by the check without being
/// read to its end.
class TUiFormFile final {
public:
    /// Reads the file at `path`. On failure bytes() is empty and error() says why, with the
    /// system's reason ("No such file or directory").
    explicit TUiFormFile(const QString& path);

    bool ok() const { return m_error.isEmpty(); }
    /// Why the file could not be read, one phrase; empty if it was.
    QString error() const { return m_error; }
    /// The file's bytes, at most TUiFileCheck::MaxFileBytes + 1 of them.
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QString m_error;
};
