// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/Language.h"
#include "ui/PngResource.h"
#include "ui/WebLabel.h"

namespace zt::ui {

namespace {

TWebLabel* MakeWebLabel(QWidget* parent, const QString& text, const QString& link, TURLType type, int x, int y,
                        int width, int height) {
    auto* label = new TWebLabel(text, parent);
    label->setFont(DialogFont());
    label->SetHover(false);
    label->SetLink(link);
    label->SetLinkTyp(type);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, width, height);
    label->setAccessibleDescription(UrlPrefix(type) + link);
    return label;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : DialogForm(tr("О программе..."), 523, 227, parent) {
    CloseOnEscape();
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(8, 8, 241, 121);
    Image1 = new QLabel(Panel1);
    Image1->setScaledContents(true);
    Image1->setGeometry(Panel1->contentsRect());
    Image1->setAccessibleName(tr("Картинка игры Zantrope"));

    Label1 = MakeTitleLabel(this, tr("Игра 1. Zantrope"), 264, 8, 233, 25);

    Label3 = MakeLabel(this, tr("Код: Zantrope team"), 256, 64, 95, 13);
    WebLabel2 = MakeWebLabel(this, tr("(связаться с автором)"), QStringLiteral("code@zantrope.example.org"), lnMailto,
                             360, 64, 114, 13);
    Label5 = MakeLabel(this, tr("Арт: Zantrope team"), 256, 88, 97, 13);
    WebLabel3 =
        MakeWebLabel(this, tr("(связаться)"), QStringLiteral("art@zantrope.example.org"), lnMailto, 360, 88, 59, 13);
    WebLabel1 = MakeWebLabel(this, QStringLiteral("www.zantrope.example.org"),
                             QStringLiteral("www.zantrope.example.org"), lnHttp, 256, 112, 265, 13);
    AutoSize(WebLabel2, 114);
    AutoSize(WebLabel3, 59);
    // In another language a longer name pushes its link to the right, keeping
    // the gap the Russian form gives them; the Russian stays as it stands.
    if (ShownLanguage() != Language::Russian) {
        KeepAfter(WebLabel2, Label3, 9);
        KeepAfter(WebLabel3, Label5, 9);
    }
    WebLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);  // centred in its fixed size

    Label4 = new QLabel(tr("Спасибо всем, кто помогал испытывать игру,\n"
                           "и художникам команды за картинку заставки."),
                        this);
    Label4->setGeometry(8, 144, 505, 33);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    BitBtn1 = MakeOkButton(this, 209, 192);
    // OK keeps the first focus and Enter; Tab goes on to the links.
    setTabOrder(BitBtn1, WebLabel2);
    setTabOrder(WebLabel2, WebLabel3);
    setTabOrder(WebLabel3, WebLabel1);
    BitBtn1->setFocus();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    if (Image1->pixmap().isNull()) {
        // On a screen of more than one pixel per pixel, the copy drawn with twice the pixels.
        QImage twice = devicePixelRatio() > 1 ? ReadPngResource(QStringLiteral(":/art/about@2x.png")) : QImage();
        twice.setDevicePixelRatio(2);
        Image1->setPixmap(
            QPixmap::fromImage(twice.isNull() ? ReadPngResource(QStringLiteral(":/art/about.png")) : twice));
    }
    DialogForm::showEvent(event);
}

}  // namespace zt::ui
