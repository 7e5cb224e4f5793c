// SPDX-License-Identifier: MIT
#include "TFormOpener.h"

#include "TUiFormFile.h"
#include "TUiFormLoader.h"

#include <QWidget>

namespace {

// Joins the path and the phrase, so "a.ui" and "No such file or directory" give "a.ui: No such
// file or directory".
QString Told(const QString& path, const QString& what) {
    return path + QStringLiteral(": ") + what;
}

} // namespace

TFormOpener::TFormOpener(QString path) : m_path(std::move(path)) {
    const TUiFormFile file(m_path);
    if (!file.ok()) {
        m_error = Told(m_path, file.error());
        return;
    }
    // The check is made only after a successful read, so m_check is empty exactly when the read
    // failed.
    m_check.emplace(file.bytes());
    if (!m_check->passed())
        m_error = Told(m_path, m_check->error());
}

std::unique_ptr<QWidget> TFormOpener::load() {
    // Told() always returns a non-empty string, so a failed read sets m_error and this guard
    // returns before *m_check is used.
    if (!ok())
        return nullptr;
    TUiFormLoader loader(m_path);
    std::unique_ptr<QWidget> form = loader.load(*m_check);
    m_leftOut = loader.leftOut();
    if (!form)
        m_error = Told(m_path, loader.error());
    return form;
}
