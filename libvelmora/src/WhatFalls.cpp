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
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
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
    // A scroll bar of the program's own is a part like any other; a scroll area's are held below.
    if (qobject_cast<const QSplitterHandle*>(&child) || qobject_cast<const QSizeGrip*>(&child) ||
        qobject_cast<const QRubberBand*>(&child) || qobject_cast<const QFocusFrame*>(&child) ||
        IsPrivateInnerPart(child))
        return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(&parent))
        return &child != area->viewport();
    if (auto* window = qobject_cast<const QMainWindow*>(&parent)) {
        // Its layout holds its tool bars, docked dock widgets, central widget and status bar.
        return &child != window->menuWidget() &&
               (!window->layout() || window->layout()->indexOf(const_cast<QWidget*>(&child)) < 0);
    }
    if (auto* dock = qobject_cast<const QDockWidget*>(&parent))
        return &child != dock->widget() && &child != dock->titleBarWidget();
    return false;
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

QWidget& FallingParentOf(QWidget& container) {
    QWidget* parent = &container;
    for (QWidgetList parts = PartsOf(*parent);
         parts.size() == 1 && Fills(*parts.first(), *parent);) {
        QWidgetList inner = PartsOf(*parts.first());
        if (inner.isEmpty())
            break;
        parent = parts.first();
        parts = std::move(inner);
    }
    return *parent;
}

QString WhyNothingFalls(const QWidget& container) {
    bool children = false;
    bool shown = false;
    for (QObject* child : container.children()) {
        if (!child->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child);
        if (w->isWindow() || IsVelmorasOwn(*w))
            continue;
        children = true;
        shown = shown || w->isVisibleTo(&container);
    }
    if (!children)
        return QStringLiteral("it has no child widgets");
    if (!shown)
        return QStringLiteral("none of its child widgets is shown");
    return QStringLiteral("its shown child widgets are only Qt's structural parts (scroll bars, "
                          "handles, grips, separators)");
}

} // namespace Velmora
