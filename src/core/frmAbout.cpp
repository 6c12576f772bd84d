/*
 * Builds a fixed-size window from labels placed in twips, with a logo painted in code instead of
 * loaded from a file. mnuAbout_Click drives it: it constructs the window and runs Form_Load only
 * when none is open, then fills in the version and brings the window to the front. Closing the
 * window destroys it, so the pointer returned to the caller is valid only while the window is
 * open.
 */
#include "core/frmAbout.h"

#include "core/twips.h"
#include "core/utility.h"
#include "core/version.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vmc {

namespace {

// The maker's contact details.
constexpr const char* kCompany = "Torvanex";
constexpr const char* kSales = "sales@torvanex.example\nTel: +1 555 0100";
constexpr const char* kService = "service@torvanex.example\nTel: +1 555 0101";
constexpr const char* kWeb = "www.torvanex.example";

QPixmap logo(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 32 by 32 grid and scaled by this factor: at size 64 it is 2, so
    // the large circle of 20 units becomes 40 pixels wide.
    const double u = size / 32.0;
    g.setPen(QPen(QColor(0, 0, 128), 2 * u));
    g.setBrush(QColor(200, 220, 255));
    g.drawEllipse(QRectF(3 * u, 9 * u, 20 * u, 20 * u));
    // Joins the centres of the two circles: (3 + 10, 9 + 10) and (24 + 3, 2 + 3). The small disc
    // is painted afterwards and covers the line's end.
    g.drawLine(QPointF(13 * u, 19 * u), QPointF(27 * u, 5 * u));
    g.setBrush(QColor(0, 0, 128));
    g.drawEllipse(QRectF(24 * u, 2 * u, 6 * u, 6 * u));
    return pm;
}

// The QRect only carries four numbers in twips; they become pixels in here, so callers must not
// convert them first. The parent owns the label.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& twips) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
}

}  // namespace

QString AboutVersionText(int major, int minor, int revision) {
    return QStringLiteral("Version  %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Veskar M&C Software"));
    // Deletes the object on close, whether by OK or by the title bar. A caller must not pass its
    // old pointer to mnuAbout_Click after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // A twip is 1/1440 inch, so 5760 twips are 4 inches of width.
    setFixedSize(TwipsToPixels(5760), TwipsToPixels(4080));

    imgLogo = label(this, "imgLogo", QString(), {240, 240, 960, 960});
    imgLogo->setPixmap(logo(TwipsToPixels(960)));

    lblTitle = label(this, "lblTitle", QString::fromLatin1(kCompany), {1320, 360, 4200, 600});
    QFont title = lblTitle->font();
    title.setPointSize(title.pointSize() + 8);
    title.setBold(true);
    title.setItalic(true);
    lblTitle->setFont(title);
    lblTitle->setAlignment(Qt::AlignCenter);
    QPalette purple = lblTitle->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    lblTitle->setPalette(purple);

    lblSalesHeading = label(this, "lblSalesHeading", QStringLiteral("Sales and Marketing"), {240, 1380, 2520, 255});
    lblSales = label(this, "lblSales", QString::fromLatin1(kSales), {240, 1650, 2640, 540});
    lblServiceHeading = label(this, "lblServiceHeading", QStringLiteral("Customer Service"), {3000, 1380, 2520, 255});
    lblService = label(this, "lblService", QString::fromLatin1(kService), {3000, 1650, 2640, 540});
    // Starts from the label's own font, so the headings differ from the text below them only in
    // weight.
    QFont heading = lblSalesHeading->font();
    heading.setBold(true);
    lblSalesHeading->setFont(heading);
    lblServiceHeading->setFont(heading);
    lblWeb = label(this, "lblWeb", QString::fromLatin1(kWeb), {240, 2400, 5280, 255});
    lblWeb->setAlignment(Qt::AlignCenter);

    // Stays empty here; mnuAbout_Click fills it each time the window is asked for.
    lblVersion = label(this, "lblVersion", QString(), {240, 2880, 3600, 255});

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(4200, 3360, 1260, 420));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmAbout::Form_Load() { CenterForm(this); }

void frmAbout::cmdOK_Click() { close(); }

frmAbout* mnuAbout_Click(frmAbout* loaded) {
    frmAbout* about = loaded;
    // A window that is still open is reused without Form_Load, so it is not centred again and
    // stays where the user moved it.
    if (!about) {
        about = new frmAbout;
        about->Form_Load();
    }
    about->lblVersion->setText(AboutVersionText(kVersionMajor, kVersionMinor, kVersionRevision));
    about->show();
    about->raise();
    about->activateWindow();
    return about;
}

}  // namespace vmc
