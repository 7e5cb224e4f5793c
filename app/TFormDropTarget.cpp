// SPDX-License-Identifier: MIT
#include "TFormDropTarget.h"

#include "TFormOpener.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

// The target becomes the window's QObject child, so it is destroyed with the window, and it sees
// the window's events through its filter.
TFormDropTarget::TFormDropTarget(QWidget* window, TOpened opened)
    : QObject(window), m_window(window), m_opened(std::move(opened)) {
    // Without this the window would get no drag events at all; the filter then answers them before
    // the window's own handlers.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString TFormDropTarget::formFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Exactly one URL, and a local one: two dropped .ui files give an empty path, as does a single
    // remote URL.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    // The suffix test ignores case, so "Form.UI" is taken as well as "form.ui".
    return path.endsWith(QLatin1String(".ui"), Qt::CaseInsensitive) ? path : QString();
}

bool TFormDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // A drag that carries no form goes on to the window's own handling and is not accepted
        // here.
        if (formFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = formFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        // The drop is accepted before loading, since it was taken whether the load then succeeds
        // or fails.
        drop->acceptProposedAction();
        open(path);
        return true;
    }
    default:
        return false;
    }
}

void TFormDropTarget::open(const QString& path) {
    TFormOpener opener(path);
    std::unique_ptr<QWidget> form = opener.load();
    // When reading or checking failed, load() returns early and nothing is printed, because
    // leftOut() is still empty.
    for (const QString& line : opener.leftOut())
        std::fprintf(stderr, "%s\n", qPrintable(line));
    if (!form) {
        // Parented to the window, window-modal and opened without blocking; WA_DeleteOnClose frees
        // the box once the user dismisses it.
        auto* box = new QMessageBox(QMessageBox::Warning, m_window->windowTitle(), opener.error(),
                                    QMessageBox::Ok, m_window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
        return;
    }
    // The form's ownership passes to the callback, together with the path as it was dropped.
    m_opened(std::move(form), path);
}
