// SPDX-License-Identifier: MIT
// The example dialog as its user sees it, on the library as installed: F9 drops its widgets, F9
// again flies them home, and the dialog looks exactly as before the fall.
#include "SettingsDialog.h"

#include <velmora/Gravity.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

class CheckSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    // A blinking text cursor would make two pictures of the same dialog differ.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void theLibraryIsTheOneCompiledAgainst() {
        QCOMPARE(QString::fromLatin1(Velmora::version()), QStringLiteral(VELMORA_VERSION_STR));
    }

    void fallsAtF9AndComesBackAtTheNext() {
        SettingsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCoreApplication::processEvents();
        const QImage before = dialog.grab().toImage();

        Velmora::Gravity* gravity = dialog.gravity();
        QSignalSpy displaced(gravity, &Velmora::Gravity::displacedChanged);
        QTest::keyClick(&dialog, Qt::Key_F9);
        QCOMPARE(gravity->state(), Velmora::Gravity::Falling);
        // Real time: the widgets are on their way down within a few ticks.
        QTRY_VERIFY_WITH_TIMEOUT(gravity->isDisplaced(), 5000);
        QTest::qWait(300);

        QSignalSpy back(gravity, &Velmora::Gravity::putBackFinished);
        QTest::keyClick(&dialog, Qt::Key_F9);
        QCOMPARE(gravity->state(), Velmora::Gravity::Returning);
        QVERIFY(back.wait(5000));
        QCOMPARE(gravity->state(), Velmora::Gravity::InPlace);
        QCoreApplication::processEvents();
        const QImage after = dialog.grab().toImage();
        if (after != before) {
            before.save(QDir::temp().filePath("settings-dialog-before.png"));
            after.save(QDir::temp().filePath("settings-dialog-after.png"));
        }
        QCOMPARE(after, before);
    }
};

QTEST_MAIN(CheckSettingsDialog)
#include "check_settings_dialog.moc"
