// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zoom.h"

#include <algorithm>
#include <array>

#include "game/Types.h"
#include "records/Settings.h"

namespace zt::ui {
namespace {

// Steps a zoom percentage along a ladder, this ascending table and then whole hundreds, and walks
// down it until the window fits; both searches rely on the order.
constexpr std::array kFirstSteps{100, 125, 150, 200, 250, 300};

}  // namespace

int NextZoom(int percent) {
    for (int step : kFirstSteps)
        if (step > percent) return step;
    // 300 and 350 both give 400; at kMaxZoom the cap returns kMaxZoom again.
    return std::min((percent / 100 + 1) * 100, records::kMaxZoom);
}

int PreviousZoom(int percent) {
    // Taking 1 off first makes an exact hundred step down: 400 gives 300, 450 gives 400.
    if (percent > kFirstSteps.back()) return std::max((percent - 1) / 100 * 100, kFirstSteps.back());
    int previous = records::kDefaultZoom;
    for (int step : kFirstSteps)
        if (step < percent) previous = step;
    return previous;
}

QSize ZoomedBoardSize(int percent) {
    // Rounded to whole pixels; every step gives whole pixels anyway.
    return {(game::kSurfaceWidth * percent + 50) / 100, (game::kSurfaceHeight * percent + 50) / 100};
}

int FittingZoom(int wanted, QSize chrome, QSize available) {
    const auto fits = [&](int percent) {
        const QSize window = ZoomedBoardSize(percent) + chrome;
        return window.width() <= available.width() && window.height() <= available.height();
    };
    // The smallest zoom is returned even when its window does not fit.
    int zoom = std::clamp(wanted, records::kDefaultZoom, records::kMaxZoom);
    while (zoom > records::kDefaultZoom && !fits(zoom)) zoom = PreviousZoom(zoom);
    return zoom;
}

}  // namespace zt::ui
