// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAccessible>

#include "ui/BoardAccessible.h"
#include "ui/LineEditAccessible.h"
#include "ui/ListAccessible.h"
#include "ui/WebLabel.h"

namespace zt::ui {

// Runs the installers for the board, line edits, lists and links in a fixed order, inside the
// initializer of a static local, so the first call does the work and later calls do nothing.
void InstallAccessibility() {
    static const bool installed = [] {
        InstallBoardAccessible();
        QAccessible::installFactory(LineEditAccessibleFactory);
        InstallTextRangeGuard();
        QAccessible::installFactory(ListAccessibleFactory);
        QAccessible::installFactory(WebLabelAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace zt::ui
