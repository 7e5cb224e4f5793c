// SPDX-License-Identifier: MIT
#include "WhatFalls.h"

#include "TStandIn.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpinBox>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace Velmora {

namespace {

/// Whether `widget` is one of Qt's inner parts (a child Qt made for a widget of its own, named
/// "qt_..."), of a class of Qt's private making: such a part expects its owner around it (a tool
/// box's button asks its tool box how many pages it has, as it paints) and never leaves it. Qt's
/// inner parts of the plain public classes that its widgets are made of (a message box's labels
/// and buttons, a tab widget's tab bar and pages) stand on their own.
bool IsPrivateInnerPart(const QWidget& widget) {
    if (!widget.objectName().startsWith(QLatin1String("qt_")))
        return false;
    static const QMetaObject* const kPlainClasses[] = {
        &QWidget::staticMetaObject,        &QFrame::staticMetaObject,
        &QLabel::staticMetaObject,         &QPushButton::staticMetaObject,
        &QToolButton::staticMetaObject,    &QCheckBox::staticMetaObject,
        &QRadioButton::staticMetaObject,   &QLineEdit::staticMetaObject,
        &QTextEdit::staticMetaObject,      &QTextBrowser::staticMetaObject,
        &QPlainTextEdit::staticMetaObject, &QComboBox::staticMetaObject,
        &QSpinBox::staticMetaObject,       &QGroupBox::staticMetaObject,
        &QProgressBar::staticMetaObject,   &QTabBar::staticMetaObject,
        &QStackedWidget::staticMetaObject, &QDialogButtonBox::staticMetaObject,
    };
    return std::find(std::begin(kPlainClasses), std::end(kPlainClasses), widget.metaObject()) ==
           std::end(kPlainClasses);
}

/// Whether `child` is there to move, frame or resize the other parts of `parent`.
bool IsStructural(const QWidget& child, const QWidget& parent) {
    // Where the parent's own API names its parts, that decides, whatever their names: a program
    // may name its own widgets "qt_..." too (Qt Designer's docks and their tool windows are).
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(&parent))
        return &child != area->viewport();
    if (auto* window = qobject_cast<const QMainWindow*>(&parent)) {
        // Its layout holds its tool bars, docked dock widgets, central widget and status bar.
        return &child != window->menuWidget() &&
               (!window->layout() || window->layout()->indexOf(const_cast<QWidget*>(&child)) < 0);
    }
    if (auto* dock = qobject_cast<const QDockWidget*>(&parent))
        return &child != dock->widget() && &child != dock->titleBarWidget();
    // A scroll bar of the program's own is a part like any other; a scroll area's are held above.
    return qobject_cast<const QSplitterHandle*>(&child) || qobject_cast<const QSizeGrip*>(&child) ||
           qobject_cast<const QRubberBand*>(&child) || qobject_cast<const QFocusFrame*>(&child) ||
           IsPrivateInnerPart(child);
}

/// Whether `part`, the only part of `parent`, fills it: covers the area its layout lays out (or
/// all of it), or is its viewport.
bool Fills(const QWidget& part, const QWidget& parent) {
    if (qobject_cast<const QAbstractScrollArea*>(&parent))
        return true;
    QRect area = parent.contentsRect();
    if (const QLayout* layout = parent.layout())
        area = area.marginsRemoved(layout->contentsMargins());
    return !area.isEmpty() && part.geometry().contains(area);
}

} // namespace

bool IsVelmorasOwn(const QWidget& widget) {
    return widget.objectName().startsWith(QLatin1String("velmora_")) ||
           TStandIn::of(const_cast<QWidget*>(&widget)) != nullptr;
}

bool IsPart(const QWidget& child, const QWidget& parent) {
    return child.parentWidget() == &parent && !child.isWindow() && !IsVelmorasOwn(child) &&
           !IsStructural(child, parent);
}

QWidgetList PartsOf(const QWidget& widget) {
    QWidgetList parts;
    for (QObject* child : widget.children()) {
        if (!child->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child);
        // Shown: visible, and not all of it outside its parent (a dock widget under another's tab).
        if (IsPart(*w, widget) && w->isVisibleTo(&widget) &&
            w->geometry().intersects(widget.rect()))
            parts.append(w);
    }
    return parts;
}

namespace {

/// The viewport of `widget` where it is a scroll area that holds what it shows as child widgets of
/// its viewport (a scroll area's contents, an MDI area's sub-windows), rather than drawing it there
/// itself (as a text edit or an item view does); null otherwise.
QWidget* HoldingViewport(const QWidget& widget) {
    if (auto* area = qobject_cast<const QScrollArea*>(&widget))
        return area->viewport();
    if (auto* area = qobject_cast<const QMdiArea*>(&widget))
        return area->viewport();
    return nullptr;
}

} // namespace

QWidget& FallingParentOf(QWidget& container) {
    QWidget* parent = &container;
    for (;;) {
        if (QWidget* viewport = HoldingViewport(*parent)) {
            parent = viewport;
            continue;
        }
        const QWidgetList parts = PartsOf(*parent);
        if (parts.size() != 1 || !Fills(*parts.first(), *parent) ||
            PartsOf(*parts.first()).isEmpty())
            break;
        parent = parts.first();
    }
    return *parent;
}

QString WhyNothingFalls(QWidget& container) {
    const QWidget& parent = FallingParentOf(container);
    bool children = false;
    bool shown = false;
    for (QObject* child : parent.children()) {
        if (!child->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child);
        if (w->isWindow() || IsVelmorasOwn(*w))
            continue;
        children = true;
        shown = shown || w->isVisibleTo(&parent);
    }
    const QString why = !children ? QStringLiteral("has no child widgets")
                        : !shown  ? QStringLiteral("shows none of its child widgets")
                                  : QStringLiteral("shows only Qt's structural parts (scroll bars, "
                                                    "handles, grips, separators)");
    if (&parent == &container)
        return QStringLiteral("it ") + why;
    return QStringLiteral("the %1 '%2' that fills it %3")
        .arg(QLatin1String(parent.metaObject()->className()), parent.objectName(), why);
}

} // namespace Velmora
