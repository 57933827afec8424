// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WebLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>
#include <QUrl>

#include "ui/BoardAccessible.h"

namespace zt::ui {

// The address is this prefix and the link joined as they are, so the slashes some schemes need are
// part of it, while mailto:, news:, telnet: and wais: go without.
QString UrlPrefix(TURLType type) {
    switch (type) {
        case lnFile: return QStringLiteral("file://");
        case lnFtp: return QStringLiteral("ftp://");
        case lnGopher: return QStringLiteral("gopher://");
        case lnHttp: return QStringLiteral("http://");
        case lnHttps: return QStringLiteral("https://");
        case lnMailto: return QStringLiteral("mailto:");
        case lnNews: return QStringLiteral("news:");
        case lnTelnet: return QStringLiteral("telnet:");
        case lnWais: return QStringLiteral("wais:");
    }
    // Reached only by a number cast to TURLType that matches no enumerator.
    return QStringLiteral("http://");
}

namespace {

// QAccessibleWidget is already an action interface: the press is added to it.
class WebLabelAccessible final : public QAccessibleWidget {
public:
    explicit WebLabelAccessible(TWebLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        // An accessible name set on the widget wins; the visible text stands in only when the base
        // class finds none.
        if (t == QAccessible::Name && s.isEmpty()) s = static_cast<TWebLabel*>(widget())->text();
        return s;
    }
    // The press comes first and the widget's own actions stay available after it.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<TWebLabel*>(widget())->OpenLink();
        else
            QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

}  // namespace

QAccessibleInterface* WebLabelAccessibleFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<TWebLabel*>(object);
    // nullptr tells Qt that this factory does not know the object, so it goes on to ask the
    // others.
    return label != nullptr ? new WebLabelAccessible(label) : nullptr;
}

TWebLabel::TWebLabel(QWidget* parent) : TWebLabel(QString(), parent) {}

TWebLabel::TWebLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), opener_([this](const QString& address) {
          // Only this default opener reports a failure. One given to SetOpener replaces the report
          // as well, since OpenLink looks at no result.
          if (!OpenWithDesktop(address)) TellNotOpened(address);
      }) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    SetUnderline(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TWebLabel::SetUnderline(bool underline) {
    // The whole style is replaced: bold and italic go too.
    QFont f = font();
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(underline);
    setFont(f);
}

void TWebLabel::SetHover(bool hover) {
    hover_ = hover;
    // With hover on, the line shows only while the pointer is over the label, so it is taken away
    // at rest; with hover off it is always there.
    SetUnderline(!hover);
}

void TWebLabel::OpenLink() {
    QString prefix;
    if (link_.isEmpty()) {
        prefix = QStringLiteral("http://");
        // The default is stored, so Link() returns it from now on.
        link_ = QString::fromLatin1(kDefaultWebAddress);
    } else {
        prefix = UrlPrefix(linkTyp_);
    }
    // SetOpener may have been given an empty function, and calling one would throw.
    if (opener_) opener_(prefix + link_);
}

bool TWebLabel::OpenWithDesktop(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void TWebLabel::TellNotOpened(const QString& address) {
    const QString text = tr("Адрес не открылся: нет программы, которая его откроет. %1").arg(address);
    // The tip's corner is put at the label's lower left, so it does not cover the link. The
    // accessible description keeps the same text after the tip has gone.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
    setAccessibleDescription(text);
    AnnouncementSink sink;
    AnnounceNotice(this, text, sink);
}

void TWebLabel::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with KeypadModifier, which must not count as a modifier;
    // Ctrl, Shift or Alt with these keys is left to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        // A held key opens the address once; its repeats are still accepted, so they do not travel
        // on to the parent.
        if (!event->isAutoRepeat()) OpenLink();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TWebLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // Only a Tab ever focuses the link, so the mouse's look never changes.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void TWebLabel::mousePressEvent(QMouseEvent* event) {
    // Any other button pressed while the left one is down clears the flag and so cancels the
    // click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TWebLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The press and the release must both be of the left button and the release inside the label,
    // so dragging off it before letting go opens nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) OpenLink();
}

void TWebLabel::enterEvent(QEnterEvent* event) {
    // Without hover the underline is permanent, and neither entering nor leaving touches it.
    if (hover_) SetUnderline(true);
    QLabel::enterEvent(event);
}

void TWebLabel::leaveEvent(QEvent* event) {
    if (hover_) SetUnderline(false);
    QLabel::leaveEvent(event);
}

}  // namespace zt::ui
