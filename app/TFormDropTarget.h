// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMimeData;
class QWidget;

/// Lets the user drop a Qt Designer form (one local file whose name ends in ".ui") on a window
/// to open it there.
///
/// A drag that carries anything else is not taken. On a drop the file is read, checked and
/// loaded (TFormOpener); what the loader left out goes to stderr, one line each, as on the
/// command line. A form that cannot be opened leaves the window as it was and is told in a
/// warning box, window-modal and not blocking, with the same words as on the command line
/// ("FILE: what"). A form that loads is handed to the callback. UI thread only.
class TFormDropTarget final : public QObject {
    Q_OBJECT
public:
    /// Receives a form loaded from a dropped file, owned from then on by the callback, and the
    /// file's path.
    using TOpened = std::function<void(std::unique_ptr<QWidget> form, const QString& path)>;

    /// Takes drops on `window`, whose child it becomes, and hands the forms to `opened`.
    TFormDropTarget(QWidget* window, TOpened opened);

    /// The path of the one local .ui file `data` carries; empty if it carries none, several
    /// files, or anything but local files.
    static QString formFile(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const QString& path);

    QWidget* m_window; // the parent
    TOpened m_opened;
};
