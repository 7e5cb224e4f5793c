// Widgets painted from cached images: a change to a turned widget shows in the next frame, as it
// does with plain proxies, and frames in which no widget changed render no widget again. With
// caching off, a widget paints exactly as in a plain proxy: the reference for all of this.
#include "TCachedProxyWidget.h"
#include "TFormFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {
// A change that a user or the program makes to one widget of a shown window.
struct TChange {
    const char* name;
    const char* widget; // the physics widget that shows the change
    void (*apply)(TFormFmxPhysics& form);
};

QPoint CentreInViewport(TFormFmxPhysics& form, QWidget& widget) {
    return ViewportPointOf(*form.GetView(), widget, QPointF(widget.rect().center()));
}

const TChange kChanges[] = {
    {"typing into the edit", "TextBox1",
     [](TFormFmxPhysics& form) {
         auto* edit = form.FindComponent("TextBox1");
         QTest::mouseClick(form.GetView()->viewport(), Qt::LeftButton, {},
                           CentreInViewport(form, *edit));
         QTest::keyClicks(QApplication::focusWidget(), "WWW");
     }},
    {"slider moved", "TrackBar6",
     [](TFormFmxPhysics& form) {
         qobject_cast<QSlider*>(form.FindComponent("TrackBar6"))->setValue(90);
     }},
    {"check box toggled", "CheckBox1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QCheckBox*>(form.FindComponent("CheckBox1"))->toggle();
     }},
    {"combo index", "StringComboBox1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QComboBox*>(form.FindComponent("StringComboBox1"))->setCurrentIndex(2);
     }},
    {"combo list opened", "StringComboBox1",
     [](TFormFmxPhysics& form) {
         auto* combo = qobject_cast<QComboBox*>(form.FindComponent("StringComboBox1"));
         QTest::mouseClick(form.GetView()->viewport(), Qt::LeftButton, {},
                           CentreInViewport(form, *combo));
         QTRY_VERIFY(combo->view()->isVisible());
     }},
    {"progress value", "ProgressBar1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QProgressBar*>(form.FindComponent("ProgressBar1"))->setValue(90);
     }},
    {"panel's tool button pressed", "Panel1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QToolButton*>(form.FindComponent("SpeedButton2"))->setDown(true);
     }},
};

// Where each physics widget is turned to: fractional places, angles that are not right angles.
void TurnAll(TFormFmxPhysics& form) {
    float angle = -33.3f;
    for (TControl* control : form.GetControls()) {
        control->SetRotationAngle(angle);
        control->SetPositionX(control->GetPositionX() + 20.25f);
        control->SetPositionY(control->GetPositionY() + 150.5f);
        angle += 17.1f;
    }
}

// The next frame of the window's scene, painted as the window paints it.
QImage Frame(TFormFmxPhysics& form) {
    return form.GetView()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The pixels that differ by more than `threshold` in some channel between two frames.
QImage ChangeMask(const QImage& before, const QImage& after, int threshold) {
    QImage mask(before.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            mask.bits()[y * mask.bytesPerLine() + x] =
                ChannelDistance(before.pixel(x, y), after.pixel(x, y)) > threshold ? 1 : 0;
    return mask;
}

bool NearAChange(const QImage& mask, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < mask.width() && ny < mask.height() &&
                mask.constBits()[ny * mask.bytesPerLine() + nx])
                return true;
        }
    return false;
}

// The frames before and after a change, in a fresh window whose widgets are painted from cached
// images or, with caching off, as plain proxies paint them.
struct TFrames {
    QImage before;
    QImage after;
    int rendersOfTheChanged = 0; // of the changed widget, by the change (cached painting only)
};

TFrames FramesAround(const TChange& change, bool caching) {
    TFrames frames;
    TFormFixture f;
    TCachedProxyWidget::setCachingInScene(*f.Form->GetView()->scene(), caching);
    f.Form->show();
    f.Form->activateWindow();
    if (!QTest::qWaitForWindowActive(f.Form.get()))
        return frames;
    TurnAll(*f.Form);
    QCoreApplication::processEvents();
    frames.before = Frame(*f.Form);
    auto* proxy = qobject_cast<TCachedProxyWidget*>(
        f.Form->FindComponent(change.widget)->graphicsProxyWidget());
    const int rendersBefore = proxy->renderCount();
    change.apply(*f.Form);
    // One pass of the event loop: what happens between two ticks.
    QCoreApplication::processEvents();
    frames.after = Frame(*f.Form);
    frames.rendersOfTheChanged = proxy->renderCount() - rendersBefore;
    return frames;
}

enum class TProxyKind { Plain, CachingOff, Cached };

// A check box turned by a slant angle at a fractional place, in a proxy of the given kind, as a
// scene paints it.
QImage TurnedCheckBox(TProxyKind kind) {
    QGraphicsScene scene(0, 0, 200, 140);
    auto* box = new QCheckBox("CheckBox");
    box->setChecked(true);
    QGraphicsProxyWidget* proxy = nullptr;
    if (kind == TProxyKind::Plain) {
        // What TCachedProxyWidget::embed does to a see-through widget, on a plain proxy.
        box->setAttribute(Qt::WA_TranslucentBackground);
        box->setMinimumSize(1, 1);
        proxy = scene.addWidget(box);
    } else {
        TCachedProxyWidget* cached = TCachedProxyWidget::embed(scene, box, /*seeThrough=*/true);
        cached->setCaching(kind == TProxyKind::Cached);
        proxy = cached;
    }
    proxy->setGeometry(QRectF(40.25, 60.5, 120, 19));
    proxy->setTransformOriginPoint(60, 9.5);
    proxy->setRotation(-33.3);
    QImage image(200, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&painter);
    return image;
}
} // namespace

class TstCachedProxy : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }

    void cachingOffPaintsAsAPlainProxy();
    void changeShowsInTheNextFrame_data();
    void changeShowsInTheNextFrame();
    void unchangedWidgetsAreNotRenderedAgain();
};

void TstCachedProxy::cachingOffPaintsAsAPlainProxy() {
    const QImage plain = TurnedCheckBox(TProxyKind::Plain);
    QImage blank(plain.size(), plain.format());
    blank.fill(Qt::white);
    QVERIFY2(plain != blank, "nothing painted");
    QCOMPARE(TurnedCheckBox(TProxyKind::CachingOff), plain);
    // The comparison tells the two ways apart: a turned image is resampled differently.
    QVERIFY(TurnedCheckBox(TProxyKind::Cached) != plain);
}

void TstCachedProxy::changeShowsInTheNextFrame_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(kChanges); ++i)
        QTest::newRow(kChanges[i].name) << static_cast<int>(i);
}

void TstCachedProxy::changeShowsInTheNextFrame() {
    QFETCH(int, index);
    const TChange& change = kChanges[index];
    const TFrames plain = FramesAround(change, false);
    const TFrames cached = FramesAround(change, true);
    QVERIFY(!plain.before.isNull() && !cached.before.isNull());

    // Every pixel that the change clearly altered in the plain window is altered in the cached
    // one too, give or take a pixel for the different resampling of turned edges.
    const QImage plainChange = ChangeMask(plain.before, plain.after, 64);
    const QImage cachedChange = ChangeMask(cached.before, cached.after, 24);
    int changed = 0, shown = 0;
    for (int y = 0; y < plainChange.height(); ++y)
        for (int x = 0; x < plainChange.width(); ++x) {
            if (!plainChange.constBits()[y * plainChange.bytesPerLine() + x])
                continue;
            ++changed;
            shown += NearAChange(cachedChange, x, y);
        }
    QVERIFY2(changed > 0, "the change alters no pixel even with plain proxies");
    QVERIFY2(shown >= changed * 95 / 100,
             qPrintable(QString("%1 of %2 changed pixels shown").arg(shown).arg(changed)));
    // The combo's open list covers most of the combo's own change: count its renders too.
    QVERIFY(cached.rendersOfTheChanged > 0);
}

void TstCachedProxy::unchangedWidgetsAreNotRenderedAgain() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    // A grab paints the widgets under the toolbar too, which the window itself leaves unpainted.
    f.Form->GetView()->viewport()->grab();
    std::vector<TCachedProxyWidget*> proxies;
    for (TControl* control : f.Form->GetControls())
        proxies.push_back(
            qobject_cast<TCachedProxyWidget*>(&static_cast<TProxyControl*>(control)->Proxy()));
    const auto renders = [&] {
        std::vector<int> counts;
        for (TCachedProxyWidget* proxy : proxies)
            counts.push_back(proxy->renderCount());
        return counts;
    };
    for (int count : renders())
        QCOMPARE(count, 1);

    // The widgets fall and turn; each frame moves them, none changes them.
    const std::vector<int> first = renders();
    const float startY = f.Form->GetControls().front()->GetPositionY();
    f.Form->ButtonPhysicsClick();
    for (int frame = 0; frame < 60; ++frame) {
        QVERIFY(f.Tick());
        f.Form->GetView()->viewport()->repaint();
    }
    QVERIFY(f.Form->GetControls().front()->GetPositionY() > startY + 30);
    QCOMPARE(renders(), first);

    // Repainting a still scene renders nothing either.
    f.Form->ButtonPhysicsClick();
    for (int frame = 0; frame < 5; ++frame)
        f.Form->GetView()->viewport()->repaint();
    QCOMPARE(renders(), first);
}

QTEST_MAIN(TstCachedProxy)
#include "tst_cachedproxy.moc"
