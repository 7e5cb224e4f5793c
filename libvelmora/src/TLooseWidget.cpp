// SPDX-License-Identifier: MIT
#include "TLooseWidget.h"

#include "ItselfAndInside.h"
#include "TCachedProxyWidget.h"
#include "TKeptParts.h"
#include "TPlaceholder.h"
#include "TPopupRaiser.h"
#include "TProxyControl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QHoverEvent>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>

namespace Velmora {

namespace {

/// Tells `widget` and what it holds that the pointer has left them, where the scene last found it
/// over them: back in its window, nothing else would, and they would stay drawn hovered until the
/// pointer passed over them again. Where the pointer really is over one, the window's next mouse
/// move enters it again.
void LeaveHover(QWidget& widget) {
    const QList<QWidget*> hovered = ItselfAndInside<QWidget>(widget);
    for (QWidget* w : hovered) {
        if (!w->testAttribute(Qt::WA_UnderMouse))
            continue;
        w->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
        if (w->testAttribute(Qt::WA_Hover)) {
            const QPointF outside(-1, -1);
            QHoverEvent hoverLeave(QEvent::HoverLeave, outside, outside,
                                   w->mapFromGlobal(QCursor::pos()));
            QCoreApplication::sendEvent(w, &hoverLeave);
        }
        w->update();
    }
}

/// The style sheets of `widget`'s ancestors, outermost first: a widget in a scene has no
/// ancestors, so none of them reaches it there.
QString AncestorStyleSheets(const QWidget& widget) {
    QStringList sheets;
    for (const QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            sheets.prepend(w->styleSheet());
        if (w->isWindow())
            break;
    }
    return sheets.join(QLatin1Char('\n'));
}

} // namespace

TLooseWidget::TLooseWidget(QWidget& widget, QWidget& area, QGraphicsScene& scene,
                           const QSizeF& bodySize, TKeptParts* keeper)
    : m_widget(&widget), m_address(&widget), m_parent(widget.parentWidget()), m_area(&area),
      m_splitter(qobject_cast<QSplitter*>(widget.parentWidget())), m_keeper(keeper),
      m_geometry(widget.geometry()) {
    Q_ASSERT(m_parent); // a child of a widget inside the area, or of the area itself
    m_translucentBackground = widget.testAttribute(Qt::WA_TranslucentBackground);
    m_noSystemBackground = widget.testAttribute(Qt::WA_NoSystemBackground);
    m_ownLayoutDirection = widget.testAttribute(Qt::WA_SetLayoutDirection);
    m_minimumSize = widget.minimumSize();
    m_maximumSize = widget.maximumSize();
    m_styleSheet = widget.styleSheet();
    m_windowFlags = widget.windowFlags();
    for (QPushButton* button : ItselfAndInside<QPushButton>(widget))
        if (button->isDefault())
            m_defaultButtons.append(button);
    const QString sheets = AncestorStyleSheets(widget);
    // A window takes the application's layout direction, not its parent's.
    if (!m_ownLayoutDirection)
        widget.setLayoutDirection(widget.layoutDirection());
    m_layout = widget.layout();
    const QMargins margins = m_layout ? m_layout->contentsMargins() : QMargins();

    takeOut(scene, bodySize);

    // A window's layout takes a window's margins, unless it was given its own.
    if (m_layout && m_layout->contentsMargins() != margins) {
        m_layout->setContentsMargins(margins);
        m_pinnedMargins = margins;
    }
    // What its parent gave it by inheritance, it now takes from the proxy.
    m_proxy->setFont(m_parent->font());
    m_proxy->setPalette(m_parent->palette());
    if (!sheets.isEmpty())
        widget.setStyleSheet(sheets + QLatin1Char('\n') + m_styleSheet);
    // Leaving its dialog, a default button stops being the default; it is one still.
    for (QPushButton* button : m_defaultButtons)
        if (button)
            button->setDefault(true);
    watchComboBoxes();
    // From here on, what being loose changed in its size hints is its placeholder's to take off.
    if (TStandIn* standIn = TStandIn::of(m_placeholder))
        standIn->calibrate();
}

void TLooseWidget::takeOut(QGraphicsScene& scene, const QSizeF& bodySize) {
    QWidget& widget = *m_widget;
    if (m_keeper) {
        m_placeholder = m_keeper->takeOut(widget);
    } else if (m_splitter) {
        // A splitter takes its widgets without a parent and hands the old one back unparented.
        m_placeholder = new TPlaceholder(widget, nullptr);
        m_splitter->replaceWidget(m_splitter->indexOf(&widget), m_placeholder);
    } else if (QLayout* layout = m_parent ? m_parent->layout() : nullptr) {
        auto* placeholder = new TPlaceholder(widget, m_parent);
        if (QLayoutItem* item = layout->replaceWidget(&widget, placeholder)) {
            delete item;
            placeholder->setGeometry(m_geometry);
            placeholder->show();
            m_placeholder = placeholder;
        } else {
            delete placeholder; // placed by hand, beside the layout
        }
    }
    widget.setParent(nullptr);

    // Only a widget that fills its own background hides what lies under it.
    TCachedProxyWidget* proxy =
        TCachedProxyWidget::embed(scene, &widget, !widget.autoFillBackground());
    proxy->setObjectName(widget.objectName());
    // An MDI sub-window keeps Tab to itself.
    proxy->setTabStaysInside((m_windowFlags & Qt::WindowType_Mask) == Qt::SubWindow);
    m_proxy = proxy;
    // A splitter hides the widget it hands back, and so does a parent that forgets it; embedded,
    // it shows again.
    if (widget.isHidden())
        widget.show();
    const QSizeF size = bodySizeOr(bodySize);
    const QRect at = inArea(m_geometry, m_parent);
    m_control =
        std::make_unique<TProxyControl>(*m_proxy, at.x(), at.y(), static_cast<float>(size.width()),
                                        static_cast<float>(size.height()));
}

QSizeF TLooseWidget::bodySizeOr(const QSizeF& bodySize) const {
    return bodySize.isEmpty() ? QSizeF(m_geometry.size()) : bodySize;
}

void TLooseWidget::setBodySize(const QSizeF& bodySize) {
    if (!m_control)
        return;
    const QSizeF size = bodySizeOr(bodySize);
    m_control->setSize(static_cast<float>(size.width()), static_cast<float>(size.height()));
}

void TLooseWidget::watchComboBoxes() {
    for (QComboBox* combo : ItselfAndInside<QComboBox>(*m_widget))
        m_raisers.push_back(std::make_unique<TPopupRaiser>(*combo, *m_proxy));
}

TLooseWidget::~TLooseWidget() {
    m_raisers.clear();
    m_control.reset();
}

QRect TLooseWidget::inArea(const QRect& rect, const QWidget* from) const {
    if (!from || !m_area || from == m_area || !m_area->isAncestorOf(from))
        return rect;
    return {from->mapTo(m_area, rect.topLeft()), rect.size()};
}

QRect TLooseWidget::home() const {
    if (m_placeholder)
        return inArea(m_placeholder->geometry(), m_placeholder->parentWidget());
    return inArea(m_geometry, m_parent);
}

void TLooseWidget::dropProxy() {
    // In this order: the raisers and the driver's view of the proxy refer to it.
    m_raisers.clear();
    m_control.reset();
    delete m_proxy;
}

void TLooseWidget::restoreSaved(QWidget& widget) {
    widget.setAttribute(Qt::WA_TranslucentBackground, m_translucentBackground);
    widget.setAttribute(Qt::WA_NoSystemBackground, m_noSystemBackground);
    widget.setMinimumSize(m_minimumSize);
    widget.setMaximumSize(m_maximumSize);
    if (widget.styleSheet() != m_styleSheet)
        widget.setStyleSheet(m_styleSheet);
    // Margins and direction as its parent gives them again, unless someone set them meanwhile.
    if (m_pinnedMargins && m_layout && m_layout == widget.layout() &&
        m_layout->contentsMargins() == *m_pinnedMargins)
        m_layout->unsetContentsMargins();
    m_pinnedMargins.reset();
    if (!m_ownLayoutDirection)
        widget.unsetLayoutDirection();
}

void TLooseWidget::putBack() {
    if (!m_control)
        return;
    QWidget* widget = m_widget;
    if (!widget || !m_parent) {
        forget();
        return;
    }
    m_returning = true;
    const bool shown = !widget->isHidden();
    // Hidden before it leaves the proxy: a shown widget without a parent would become a window.
    widget->hide();
    m_proxy->setWidget(nullptr);
    dropProxy();

    const int index = m_splitter && m_placeholder ? m_splitter->indexOf(m_placeholder) : -1;
    if (index >= 0) {
        // Takes the widget unparented, and parents it.
        m_splitter->replaceWidget(index, widget);
        restoreSaved(*widget);
    } else {
        widget->setParent(m_parent, m_windowFlags);
        restoreSaved(*widget);
        QLayout* layout = m_parent->layout();
        if (m_keeper) {
            if (!m_placeholder)
                widget->setGeometry(m_geometry);
            m_keeper->putBack(*widget, m_placeholder);
        } else if (QLayoutItem* item = m_placeholder && layout
                                           ? layout->replaceWidget(m_placeholder, widget)
                                           : nullptr) {
            delete item;
        } else {
            widget->setGeometry(home());
            // A parent that lays out by hand (a tab widget) places it anew.
            QCoreApplication::postEvent(m_parent, new QEvent(QEvent::LayoutRequest));
        }
    }
    delete m_placeholder;
    LeaveHover(*widget);
    widget->setVisible(shown);
    for (QPushButton* button : m_defaultButtons)
        if (button)
            button->setDefault(true);
    m_returning = false;
}

void TLooseWidget::forget() {
    m_raisers.clear();
    m_control.reset();
    // Called while its widget is being deleted, whose destruction the proxy has seen already.
    if (m_proxy)
        m_proxy->deleteLater();
    delete m_placeholder;
}

void TLooseWidget::letGo() {
    m_raisers.clear();
    m_control.reset();
    QWidget* widget = m_widget;
    if (m_proxy) {
        // The widget is not the proxy's to delete any more.
        if (widget && m_proxy->widget() == widget)
            m_proxy->setWidget(nullptr);
        m_proxy->deleteLater();
    }
    if (widget)
        restoreSaved(*widget);
    delete m_placeholder;
}

} // namespace Velmora
