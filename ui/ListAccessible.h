// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists as screen readers see them: Qt's own list interface has no relations,
// so a list never pointed back to the label that names it. This one is a
// widget's interface, with the buddy label's relation Qt gives every widget,
// and one row object per line.
#include <QAccessibleInterface>
#include <QString>

namespace zt::ui {

// The interface of a QListWidget, nullptr for any other object
// (InstallAccessibility installs it).
QAccessibleInterface* ListAccessibleFactory(const QString& className, QObject* object);

}  // namespace zt::ui
