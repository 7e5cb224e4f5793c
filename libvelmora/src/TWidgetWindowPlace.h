// SPDX-License-Identifier: MIT
#pragma once

#include "TReferenceClock.h"
#include "TWindowPlace.h"
#include "TWindowPlaceLog.h"

#include <QObject>
#include <QPointer>

#include <cstdio>
#include <memory>

class QWidget;

namespace Velmora {

/// Where a widget's top-left corner lies on the screen (QWidget::mapToGlobal), in the screen's
/// device-independent pixels: the window's place as the driver feels it move. The place is logged
/// whenever the widget's window is shown or moved, timed on `clock` by the arrival of that event,
/// the window system's own word that the window moved. Wayland does not tell a window where it
/// is; there nothing is logged. The widget and the clock are not owned and must outlive the
/// adapter; the widget's window is the one it has when the adapter is made. UI thread only.
///
/// With the environment variable VELMORA_WINDOW_PLACES naming a file, every place is also appended
/// to it as a line "P TIME X Y", every read by the driver's tick as "T TIME", and every jolt felt
/// as "J TIME DX DY" (s on `clock`, px, px/s): a recording of what the window system really
/// delivers and what came of it, to replay in tests.
class TWidgetWindowPlace final : public QObject, public TWindowPlace {
    Q_OBJECT
public:
    TWidgetWindowPlace(const QWidget& widget, const TReferenceClock& clock);
    ~TWidgetWindowPlace() override;

    /// The environment variable naming the file that places and reads are recorded to.
    static constexpr const char* kRecordVariable = "VELMORA_WINDOW_PLACES";

    int TakePlaces(TPlace (&places)[kCapacity]) override;
    void Felt(double time, double dx, double dy) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& m_widget;        // not owned
    QPointer<QWidget> m_window;     // watched; null where places are unknown
    const TReferenceClock& m_clock; // not owned
    TWindowPlaceLog m_log;
    struct TFileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, TFileCloser> m_record; // null unless recording
};

} // namespace Velmora
