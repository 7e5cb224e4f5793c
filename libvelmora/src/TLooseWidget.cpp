#include "TLooseWidget.h"

#include "ItselfAndInside.h"
#include "TCachedProxyWidget.h"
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

TLooseWidget::TLooseWidget(QWidget& widget, QWidget& container, QGraphicsScene& scene,
                           const QSizeF& bodySize)
    : m_widget(&widget), m_address(&widget), m_container(&container),
      m_splitter(qobject_cast<QSplitter*>(&container)), m_geometry(widget.geometry()) {
    m_translucentBackground = widget.testAttribute(Qt::WA_TranslucentBackground);
    m_noSystemBackground = widget.testAttribute(Qt::WA_NoSystemBackground);
    m_minimumSize = widget.minimumSize();
    m_styleSheet = widget.styleSheet();
    for (QPushButton* button : ItselfAndInside<QPushButton>(widget))
        if (button->isDefault())
            m_defaultButtons.append(button);
    const QString sheets = AncestorStyleSheets(widget);

    takeOut(scene, bodySize);

    // What the container gave it by inheritance, it now takes from the proxy.
    m_proxy->setFont(container.font());
    m_proxy->setPalette(container.palette());
    if (!sheets.isEmpty())
        widget.setStyleSheet(sheets + QLatin1Char('\n') + m_styleSheet);
    // Leaving its dialog, a default button stops being the default; it is one still.
    for (QPushButton* button : m_defaultButtons)
        if (button)
            button->setDefault(true);
    watchComboBoxes();
}

void TLooseWidget::takeOut(QGraphicsScene& scene, const QSizeF& bodySize) {
    QWidget& widget = *m_widget;
    if (m_splitter) {
        // A splitter takes its widgets without a parent and hands the old one back unparented.
        m_placeholder = new TPlaceholder(widget, nullptr);
        m_splitter->replaceWidget(m_splitter->indexOf(&widget), m_placeholder);
    } else if (QLayout* layout = m_container->layout()) {
        auto* placeholder = new TPlaceholder(widget, m_container);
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
    m_proxy = TCachedProxyWidget::embed(scene, &widget, !widget.autoFillBackground());
    m_proxy->setObjectName(widget.objectName());
    // A splitter hides the widget it hands back; embedded, it shows again.
    if (widget.isHidden())
        widget.show();
    const QSizeF size = bodySizeOr(bodySize);
    m_control = std::make_unique<TProxyControl>(*m_proxy, m_geometry.x(), m_geometry.y(),
                                                static_cast<float>(size.width()),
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

QRect TLooseWidget::home() const {
    return m_placeholder ? m_placeholder->geometry() : m_geometry;
}

void TLooseWidget::dropProxy() {
    // In this order: the raisers and the driver's view of the proxy refer to it.
    m_raisers.clear();
    m_control.reset();
    delete m_proxy;
}

void TLooseWidget::putBack() {
    if (!m_control)
        return;
    QWidget* widget = m_widget;
    if (!widget || !m_container) {
        forget();
        return;
    }
    const bool shown = !widget->isHidden();
    // Hidden before it leaves the proxy: a shown widget without a parent would become a window.
    widget->hide();
    m_proxy->setWidget(nullptr);
    dropProxy();

    widget->setAttribute(Qt::WA_TranslucentBackground, m_translucentBackground);
    widget->setAttribute(Qt::WA_NoSystemBackground, m_noSystemBackground);
    widget->setMinimumSize(m_minimumSize);
    if (widget->styleSheet() != m_styleSheet)
        widget->setStyleSheet(m_styleSheet);

    const int index = m_splitter && m_placeholder ? m_splitter->indexOf(m_placeholder) : -1;
    if (index >= 0) {
        // Takes the widget unparented, and parents it.
        m_splitter->replaceWidget(index, widget);
    } else {
        widget->setParent(m_container);
        QLayout* layout = m_container->layout();
        QLayoutItem* item =
            m_placeholder && layout ? layout->replaceWidget(m_placeholder, widget) : nullptr;
        if (item)
            delete item;
        else
            widget->setGeometry(home());
    }
    delete m_placeholder;
    LeaveHover(*widget);
    widget->setVisible(shown);
    for (QPushButton* button : m_defaultButtons)
        if (button)
            button->setDefault(true);
}

void TLooseWidget::forget() {
    m_raisers.clear();
    m_control.reset();
    // Called while its widget is being deleted, whose destruction the proxy has seen already.
    if (m_proxy)
        m_proxy->deleteLater();
    delete m_placeholder;
}

} // namespace Velmora
