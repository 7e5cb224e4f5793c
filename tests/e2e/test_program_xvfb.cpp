// The real program in a real X server, driven as a user drives it: the mouse presses the toolbar's
// buttons and a screenshot shows where the widgets are.

#include "TXvfbSession.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
constexpr int kToolbarHeight = 40;
// Integer division drops the half pixel: 97 / 2 is 48, so Oops is clicked at (64, 20) and the
// reset button at (192, 20), relative to the window.
const QPoint kOopsButtonCentre(16 + 97 / 2, 7 + 26 / 2);
const QPoint kResetButtonCentre(144 + 97 / 2, 7 + 26 / 2);

bool IsBackground(QRgb pixel) {
    // Each channel must lie within 0xC0 ± 24, that is 168 to 216, for the pixel to count as empty
    // background.
    constexpr int kSilver = 0xC0;
    constexpr int kTolerance = 24;
    return std::abs(qRed(pixel) - kSilver) <= kTolerance &&
           std::abs(qGreen(pixel) - kSilver) <= kTolerance &&
           std::abs(qBlue(pixel) - kSilver) <= kTolerance;
}

/// What share of the band [top, bottom) of the client area is covered by widgets.
double CoveredShare(const QImage& image, int top, int bottom) {
    long covered = 0;
    long all = 0;
    // Rows beyond the image are left out of the total as well. The band [40, 300) of an
    // 800-pixel-wide image covers 208000 pixels.
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, ++all)
            covered += IsBackground(image.pixel(x, y)) ? 0 : 1;
    return all == 0 ? 0.0 : static_cast<double>(covered) / static_cast<double>(all);
}

/// Mean y of the covered pixels below the toolbar.
double CoveredCentreY(const QImage& image) {
    double sum = 0;
    long count = 0;
    for (int y = kToolbarHeight; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsBackground(image.pixel(x, y))) {
                sum += y;
                ++count;
            }
    // No covered pixel yields 0, so the check that expects more than 430 fails on an empty window.
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

void Keep(const QImage& image, const char* name) {
    // Saved into the working directory; a failed save, such as for a null image, is ignored.
    image.save(QDir::current().filePath(QString::fromLatin1(name)));
}

// Skipped, not failed, when a tool is missing. The window's client area is expected to be 800 by
// 600.
TEST(ProgramUnderXvfb, OopsDropsTheWidgetsAndRipristinaDealsThemIntoRows) {
    const QString missing = TXvfbSession::MissingTool();
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString() << " is not installed (scripts/deps installs it)";

    TXvfbSession session;
    ASSERT_TRUE(session.StartServer()) << session.Error().toStdString();
    ASSERT_TRUE(session.StartProgram(QStringLiteral(VELMORA_PROGRAM), QStringLiteral("Velmora")))
        << session.Error().toStdString();

    const QRect window = session.WindowGeometry();
    EXPECT_EQ(window.size(), QSize(kClientWidth, kClientHeight));

    // Waits until two grabs 300 ms apart match, giving up after 10 s.
    const QImage start = session.GrabWhenStill(300, 10000);
    Keep(start, "e2e-1-start.png");
    ASSERT_FALSE(start.isNull());
    EXPECT_GT(CoveredShare(start, kToolbarHeight, 300), 0.05)
        << "the widgets stand in the top half";
    EXPECT_LT(CoveredShare(start, 350, kClientHeight), 0.005) << "nothing lies at the bottom yet";

    ASSERT_TRUE(session.Click(kOopsButtonCentre));
    // A wider gap of 700 ms and a limit of 40 s for the widgets' fall to stop.
    const QImage settled = session.GrabWhenStill(700, 40000);
    Keep(settled, "e2e-2-settled.png");
    EXPECT_LT(CoveredShare(settled, kToolbarHeight, 200), 0.01) << "the upper part has emptied";
    EXPECT_GT(CoveredShare(settled, 500, kClientHeight), 0.15) << "the widgets lie on the floor";
    EXPECT_GT(CoveredCentreY(settled), 430.0);

    ASSERT_TRUE(session.Click(kResetButtonCentre));
    const QImage rows = session.GrabWhenStill(300, 10000);
    Keep(rows, "e2e-3-rows.png");
    // The three bands check that rows fill 50 to 70, that 40 to 50 stays empty, and that
    // everything below 450 is clear.
    EXPECT_GT(CoveredShare(rows, 50, 70), 0.08) << "the first row starts 10 px below the toolbar";
    EXPECT_LT(CoveredShare(rows, 450, kClientHeight), 0.005) << "the floor is empty again";
    EXPECT_LT(CoveredShare(rows, 40, 50), 0.005) << "rows keep a 10-px margin under the toolbar";

    EXPECT_TRUE(session.ProgramRunning());
}

} // namespace

int main(int argc, char** argv) {
    // A Qt application object exists for the whole run, before any test makes its QProcess
    // objects.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
