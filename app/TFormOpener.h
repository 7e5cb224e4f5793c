// SPDX-License-Identifier: MIT
#pragma once

#include "TUiFileCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

/// A Qt Designer form file opened for the program: read once (TUiFormFile) and checked
/// (TUiFileCheck) at construction, which needs no QApplication, then loaded (TUiFormLoader)
/// from the very bytes that were checked (TUiFileCheck::formBytes()).
///
/// Whatever stops it, the user is told one line, "FILE: what", FILE the path as given and what
/// the phrase of the step that failed ("No such file or directory", "custom widget 'Foo' extends
/// itself (line 12)", ...): on the command line after "velmora: ", in a window's message box.
class TFormOpener final {
public:
    /// Reads and checks the form at `path`.
    explicit TFormOpener(QString path);

    /// Whether the file was read and passed the check, and, after load(), whether it loaded.
    bool ok() const { return m_error.isEmpty(); }
    /// "FILE: what" when not ok(); empty otherwise.
    QString error() const { return m_error; }
    /// The form as a new top-level widget, hidden, owned by the caller; null when not ok() or
    /// the loader refuses it (error() then says why). Needs a QApplication; call it once.
    std::unique_ptr<QWidget> load();
    /// What load() left out of the form, one line each, "FILE: line N: what".
    QStringList leftOut() const { return m_leftOut; }
    QString path() const { return m_path; }

private:
    QString m_path;
    std::optional<TUiFileCheck> m_check; // of the file's bytes, made once, handed to the loader
    QString m_error;
    QStringList m_leftOut;
};
