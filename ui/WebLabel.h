// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWebLabel: a label that opens its address with the desktop when clicked.
// The keyboard reaches it with Tab (a click does not focus it) and opens it
// with Space or Enter; screen readers see a link with a press action.
#include <QAccessibleInterface>
#include <QLabel>

#include <cstdint>
#include <functional>

namespace zt::ui {

enum TURLType : std::uint8_t {
    lnFile = 0,
    lnFtp = 1,
    lnGopher = 2,
    lnHttp = 3,
    lnHttps = 4,
    lnMailto = 5,
    lnNews = 6,
    lnTelnet = 7,
    lnWais = 8,
};

// The scheme written in front of Link.
QString UrlPrefix(TURLType type);

// Where an empty Link leads (with "http://" in front).
inline constexpr const char* kDefaultWebAddress = "zantrope.example.org";

class TWebLabel : public QLabel {
    Q_OBJECT
public:
    using Opener = std::function<void(const QString& address)>;

    explicit TWebLabel(QWidget* parent = nullptr);
    TWebLabel(const QString& text, QWidget* parent = nullptr);

    QString Link() const { return link_; }
    void SetLink(const QString& link) { link_ = link; }
    TURLType LinkTyp() const { return linkTyp_; }
    void SetLinkTyp(TURLType type) { linkTyp_ = type; }
    bool Hover() const { return hover_; }
    void SetHover(bool hover);

    // Composes the address and hands it to the opener; its answer is ignored.
    void OpenLink();

    // The desktop's URL handler unless replaced (tests watch the address).
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    // False when the desktop has nothing to open address with.
    static bool OpenWithDesktop(const QString& address);
    // Shown by the label and told to screen readers: the address did not open.
    void TellNotOpened(const QString& address);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetUnderline(bool underline);

    QString link_;
    TURLType linkTyp_ = lnHttp;
    bool hover_ = false;
    bool pressed_ = false;
    Opener opener_;
};

// The interface of a TWebLabel, read as a link; nullptr for any other object
// (InstallAccessibility installs it).
QAccessibleInterface* WebLabelAccessibleFactory(const QString& className, QObject* object);

}  // namespace zt::ui
