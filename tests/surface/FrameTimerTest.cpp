// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/FrameTimer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <vector>

namespace zt::ui {
namespace {

// Runs the event loop until done() or the time is up.
template <typename Done>
bool RunUntil(Done done, int timeoutMs = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

TEST(FrameTimerTest, AtMostOneFramePerIntervalByTheClock) {
    std::uint32_t now = 5000;
    FrameTimer timer(
        nullptr, [&] { return now; }, [] { return true; });
    std::vector<int> lags;
    timer.OnTimer = [&](int lag) { lags.push_back(lag); };
    ASSERT_TRUE(RunUntil([&] { return lags.size() == 1; }));
    RunFor(150);  // the clock stands still
    EXPECT_EQ(lags.size(), 1u);
    now += 32;
    RunFor(80);
    EXPECT_EQ(lags.size(), 1u);
    now += 1;
    ASSERT_TRUE(RunUntil([&] { return lags.size() == 2; }));
    now += 33 * 5;
    ASSERT_TRUE(RunUntil([&] { return lags.size() == 3; }));
    EXPECT_EQ(lags.back(), 5) << "intervals passed since the frame before";
    // The tick counter wraps without a pause in the frames.
    now = 0xFFFFFFF0u;
    ASSERT_TRUE(RunUntil([&] { return lags.size() == 4; }));
    now += 40;
    ASSERT_TRUE(RunUntil([&] { return lags.size() == 5; }));
    RunFor(60);
    EXPECT_EQ(lags.size(), 5u);
}

TEST(FrameTimerTest, NoFramesWhileInactiveOrDisabled) {
    std::uint32_t now = 0;
    bool active = false;
    FrameTimer timer(
        nullptr, [&] { return now += 40; }, [&] { return active; });
    int frames = 0;
    timer.OnTimer = [&](int) { ++frames; };
    RunFor(120);
    EXPECT_EQ(frames, 0);

    active = true;
    timer.Reactivated();
    ASSERT_TRUE(RunUntil([&] { return frames >= 3; }));

    timer.SetActiveOnly(false);
    active = false;
    const int before = frames;
    ASSERT_TRUE(RunUntil([&] { return frames >= before + 2; })) << "not ActiveOnly: frames go on";

    timer.SetEnabled(false);
    const int stopped = frames;
    RunFor(120);
    EXPECT_EQ(frames, stopped);
    timer.SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return frames > stopped; }));
}

// The end of a won game opens modal dialogs inside a frame; the frames go on
// inside the dialog's event loop, nested in the frame that opened it.
TEST(FrameTimerTest, FramesRunInsideADialogOpenedByAFrame) {
    FrameTimer timer(nullptr, {}, [] { return true; });
    int frames = 0;
    int nested = 0;
    int depth = 0;  // frames running now, one inside the other
    int maxDepth = 0;
    int dialogResult = -1;
    QDialog* open = nullptr;
    timer.OnTimer = [&](int) {
        ++frames;
        ++depth;
        const struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth};
        maxDepth = std::max(maxDepth, depth);
        if (depth > 1) {
            if (++nested == 5 && open != nullptr) open->close();
            return;
        }
        if (frames == 2) {
            QDialog dialog;
            // Fails the test rather than hanging it when no frame comes.
            QTimer::singleShot(3000, &dialog, &QDialog::accept);
            open = &dialog;
            dialogResult = dialog.exec();
            open = nullptr;
        }
    };
    ASSERT_TRUE(RunUntil([&] { return frames >= 8; }, 5000));
    EXPECT_EQ(nested, 5);
    EXPECT_EQ(maxDepth, 2);
    EXPECT_EQ(dialogResult, QDialog::Rejected);
}

// A dialog opened by a menu command, outside any frame: frames run in it too.
TEST(FrameTimerTest, FramesRunInsideADialogOpenedByACommand) {
    FrameTimer timer(nullptr, {}, [] { return true; });
    int frames = 0;
    timer.OnTimer = [&](int) { ++frames; };
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        const int atOpen = frames;
        auto* check = new QTimer(&dialog);
        QObject::connect(check, &QTimer::timeout, &dialog, [&, atOpen] {
            if (frames >= atOpen + 4) dialog.accept();
        });
        check->start(10);
    });
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

// At rest nothing is armed; a wake runs the next frame as soon as the interval
// since the last one allows, and the frames go on until the next rest.
TEST(FrameTimerTest, RestsUntilWoken) {
    std::uint32_t now = 1000;
    bool active = true;
    FrameTimer timer(
        nullptr, [&] { return now; }, [&] { return active; });
    std::vector<std::uint32_t> frames;
    bool rest = true;
    timer.OnTimer = [&](int) {
        frames.push_back(now);
        if (rest) timer.Rest();
    };
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 1; }));
    now += 1000;
    RunFor(100);
    EXPECT_EQ(frames.size(), 1u) << "no frame at rest";
    timer.Reactivated();
    RunFor(50);
    EXPECT_EQ(frames.size(), 1u) << "coming to the front moves nothing";

    timer.Wake();
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(frames.back(), 2000u) << "at once, the interval being long past";
    rest = false;
    now += 5;
    timer.Wake();
    RunFor(60);
    EXPECT_EQ(frames.size(), 2u) << "woken within the interval: the frame waits for it";
    now += 28;
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 3; }));
    now += 10;
    timer.Wake();  // already running: the interval still holds
    RunFor(60);
    EXPECT_EQ(frames.size(), 3u);
    now += 23;
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 4; }));
    now += 33;
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 5; })) << "frames go on until the next rest";

    // A wake while inactive waits for the application to come back.
    rest = true;
    now += 33;
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 6; }));
    active = false;
    timer.Wake();
    now += 100;
    RunFor(60);
    EXPECT_EQ(frames.size(), 6u);
    active = true;
    timer.Reactivated();
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 7; }));

    // Disabled, a wake runs nothing.
    timer.SetEnabled(false);
    timer.Wake();
    now += 100;
    RunFor(60);
    EXPECT_EQ(frames.size(), 7u);
}

// A frame nested in a dialog opened by a frame may rest the timer: the dialog
// stays open without frames, and the outer frame ends as it would.
TEST(FrameTimerTest, RestInsideADialogOpenedByAFrame) {
    FrameTimer timer(nullptr, {}, [] { return true; });
    int frames = 0;
    int nested = 0;
    bool inFrame = false;
    bool outerEnded = false;
    timer.OnTimer = [&](int) {
        ++frames;
        if (inFrame) {
            ++nested;
            timer.Rest();
            return;
        }
        inFrame = true;
        QDialog dialog;
        QTimer::singleShot(300, &dialog, &QDialog::accept);
        dialog.exec();
        inFrame = false;
        outerEnded = true;
    };
    ASSERT_TRUE(RunUntil([&] { return outerEnded; }));
    EXPECT_EQ(nested, 1);
    RunFor(100);
    EXPECT_EQ(frames, 2) << "no frame after the rest, inside the dialog or after it";
}

}  // namespace
}  // namespace zt::ui
