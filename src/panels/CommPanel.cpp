#include "panels/CommPanel.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace vmc {

namespace {

template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

void BuildCommPanel(CommPanel& c, QWidget* parent, Platform& p) {
    c.txtStatus = named(new QPlainTextEdit(parent), "txtStatus");
    c.txtStatus->setReadOnly(true);
    c.txtStatus->hide();
    c.shpDataSend = named(new Shape(parent, Shape::Circle), "shpDataSend");
    c.shpDataReceive = named(new Shape(parent, Shape::Circle), "shpDataReceive");
    c.shpDataSend->setKeepsBackground(true);  // both change with every exchange
    c.shpDataReceive->setKeepsBackground(true);
    c.lblODUCommSts = named(new QLabel(QStringLiteral("Unit No Comm"), parent), "lblODUCommSts");
    c.lblODUCommSts->hide();
    c.chkAutoPollingEnable = named(new QCheckBox(QStringLiteral("Auto Polling"), parent), "chkAutoPollingEnable");
    c.chkAutoPollingEnable->setToolTip(QStringLiteral("Enabling automatic polling of device (consume more power)"));
    c.frmDialUpStatusLED = named(new QGroupBox(parent), "frmDialUpStatusLED");
    c.frmDialUpStatusLED->hide();
    c.shpDialupTx_LED = named(new Shape(c.frmDialUpStatusLED, Shape::Circle), "shpDialupTx_LED");
    c.shpDialupRx_LED = named(new Shape(c.frmDialUpStatusLED, Shape::Circle), "shpDialupRx_LED");
    c.LinPC_Connection = named(new Line(parent), "LinPC_Connection");
    c.LblActivate_ODU_A = named(new QLabel(QStringLiteral("Unit A"), parent), "LblActivate_ODU_A");
    c.LblActivate_ODU_B = named(new QLabel(QStringLiteral("Unit B"), parent), "LblActivate_ODU_B");
    c.tmrTxChar = p.createTimer();
    c.tmrTxChar->setInterval(5);
}

void SetStatusText(CommPanel& c, const QString& text) {
    if (!c.txtStatus) return;
    const QString shown = c.txtStatus->toPlainText();
    // The text area repaints with the next turn of the event loop, once however often the text
    // changed since: every wait of an exchange handles events.
    // The box holds a CR LF as one line break, and gives it back as LF.
    QString held = text;
    held.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (shown == held) return;
    if (!shown.isEmpty() && held.startsWith(shown)) {
        // Only lines added to the end (the query's line, an attempt's mark) are laid out.
        QTextCursor end(c.txtStatus->document());
        end.movePosition(QTextCursor::End);
        end.insertText(held.mid(shown.size()));
        return;
    }
    c.txtStatus->setPlainText(text);
}

QString StatusText(const CommPanel& c) { return c.txtStatus ? c.txtStatus->toPlainText() : QString(); }

void ShowStatus(CommPanel& c, bool visible) {
    if (c.txtStatus) c.txtStatus->setVisible(visible);
}

}  // namespace vmc
