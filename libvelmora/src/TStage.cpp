// SPDX-License-Identifier: MIT
#include "TStage.h"

#include "TStageView.h"
#include <QChildEvent>
#include <QGraphicsScene>
#include <QSplitter>

namespace Velmora {

TStage::TStage(QWidget& container, QWidget* holder)
    : m_container(&container), m_scene(std::make_unique<QGraphicsScene>()) {
    // Every widget moves on every tick: an index would be rebuilt all the time.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    auto* view = new TStageView(m_scene.get(), nullptr);
    m_view = view;
    view->setObjectName(QStringLiteral("velmora_stage"));
    if (qobject_cast<QSplitter*>(&container))
        container.installEventFilter(this);
    view->setParent(&container);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // See-through: the container paints its background, the scene only its widgets.
    view->setAutoFillBackground(false);
    view->viewport()->setAutoFillBackground(false);
    view->setBackgroundBrush(Qt::NoBrush);
    // No Antialiasing hint: it would make every turned image and widget edge two to three times
    // as dear to draw, for edges that the smooth transform already softens.
    view->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Every proxy restores what it changes in the painter, and none draws antialiased lines on
    // its bounds.
    view->setOptimizationFlags(QGraphicsView::DontSavePainterState |
                               QGraphicsView::DontAdjustForAntialiasing);
    // One rectangle around all that moved, repainted at once: with many widgets moving, cheaper
    // than the exact region of many turned rectangles.
    view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    fitToContainer();
    view->lower();
    if (holder) {
        // Right above the holder: under whatever comes after it, if anything does.
        const QObjectList& children = container.children();
        QWidget* above = nullptr;
        for (qsizetype i = children.indexOf(holder) + 1; i > 0 && i < children.size() && !above;
             ++i)
            if (children[i]->isWidgetType() && children[i] != view)
                above = static_cast<QWidget*>(children[i]);
        if (above)
            view->stackUnder(above);
        else
            view->raise();
    }
    view->show();
}

TStage::~TStage() {
    if (m_container)
        m_container->removeEventFilter(this);
    delete m_view;
    // The scene deletes its proxies, and they the widgets they embed.
    m_scene.reset();
}

void TStage::fitToContainer() {
    if (!m_container || !m_view)
        return;
    const QRect area = m_container->rect();
    m_view->setGeometry(area);
    m_scene->setSceneRect(area);
    // Fixed, so that widgets falling out of sight never give the view a scroll range.
    m_view->setSceneRect(area);
}

bool TStage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_container && (type == QEvent::ChildAdded || type == QEvent::ChildPolished) &&
        static_cast<QChildEvent*>(event)->child() == m_view)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace Velmora
