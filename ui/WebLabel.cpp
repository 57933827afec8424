// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WebLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace zt::ui {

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
    return QStringLiteral("http://");
}

TWebLabel::TWebLabel(QWidget* parent) : TWebLabel(QString(), parent) {}

TWebLabel::TWebLabel(const QString& text, QWidget* parent) : QLabel(text, parent), opener_(&OpenWithDesktop) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    SetUnderline(true);
    setCursor(Qt::PointingHandCursor);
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
    SetUnderline(!hover);
}

void TWebLabel::OpenLink() {
    QString prefix;
    if (link_.isEmpty()) {
        prefix = QStringLiteral("http://");
        link_ = QString::fromLatin1(kDefaultWebAddress);
    } else {
        prefix = UrlPrefix(linkTyp_);
    }
    if (opener_) opener_(prefix + link_);
}

void TWebLabel::OpenWithDesktop(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void TWebLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TWebLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) OpenLink();
}

void TWebLabel::enterEvent(QEnterEvent* event) {
    if (hover_) SetUnderline(true);
    QLabel::enterEvent(event);
}

void TWebLabel::leaveEvent(QEvent* event) {
    if (hover_) SetUnderline(false);
    QLabel::leaveEvent(event);
}

}  // namespace zt::ui
