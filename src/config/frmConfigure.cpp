/*
 * Runs the settings dialog: one form with five panels, of which ShowPanel shows one at a time. The
 * constructor builds the panels, connects their controls and registers the ways to open them in
 * the Context; the destructor withdraws them. ShowPanel first puts the form into a sub-window of
 * the main frame, if there is one, and from then on sizing and hiding go through outer(). Port and
 * device settings confirmed with OK are applied once the serial line is free, while writeAtOnce
 * stores a check box directly in MainState. Closing hides the form and clears
 * F_blnTempDisregardTimer.
 */
#include "config/frmConfigure.h"
#include "core/widgets/framechild.h"

#include "comm/linequeue.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/appinfo.h"
#include "core/twips.h"
#include "core/utility.h"
#include "core/widgets/fittext.h"
#include "models/catalogue.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vmc {

namespace {

struct PanelLook {
    const char* caption;
    int extraWidth;   // twips added to the frame's own size
    int extraHeight;
};

// Panels 0, 2, 3 and 4 take their size from their frame; panel 1 has its own.
constexpr PanelLook kPanels[] = {
    {"Login", 90, 380},
    {"Device Configuration", 0, 0},
    {"Veskar Device Information", 90, 580},
    {"Tx Advance", 90, 650},
    {"Rx Advance", 90, 650},
};
constexpr int kConfigWidth = 5800;
constexpr int kConfigHeight = 4000;

// A value missing from the list gives index -1, which leaves the list with nothing selected.
void Select(QComboBox* list, const QString& value) { list->setCurrentIndex(FindComboIndex(list, value)); }

}  // namespace

// Exact, case-sensitive match; -1 for no match or no list. The loop runs to the end, so of two
// equal entries the later one wins.
int FindComboIndex(const QComboBox* list, const QString& text) {
    int at = -1;
    if (!list) return at;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text) at = i;
    return at;
}

frmConfigure::frmConfigure(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configure"));
    form = this;
    QFont small = font();  // the design's 8-point face; the panels are laid out for it
    small.setPointSize(8);
    setFont(small);

    buildLoginPanel();
    buildConfigPanel();
    buildAboutPanel();
    buildTxPanel();
    buildRxPanel();

    for (QLineEdit* box : {txtPassword, txtNewPwrd, txtConfirmPwrd}) box->installEventFilter(this);
    // Connected after the panels are built, so index changes made while filling them do not run
    // these handlers.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(cmdConfigOK, &QPushButton::clicked, this, [this] { cmdConfigOK_Click(); });
    connect(cmdConfigCancel, &QPushButton::clicked, this, [this] { cmdConfigCancel_Click(); });
    connect(cmdOKPwd, &QPushButton::clicked, this, [this] { cmdOKPwd_Click(); });
    connect(cmdCancelPassword, &QPushButton::clicked, this, [this] { cmdCancelPassword_Click(); });
    connect(cmdAboutClose, &QPushButton::clicked, this, [this] { cmdAboutClose_Click(); });
    connect(cmdCloseTX, &QPushButton::clicked, this, [this] { cmdCloseTX_Click(); });
    connect(cmdCloseRX, &QPushButton::clicked, this, [this] { cmdCloseRX_Click(); });
    // A selection made in code runs the handler as a click does.
    connect(cmbDeviceModel, &QComboBox::currentIndexChanged, this, [this] { cmbDeviceModel_Click(); });
    connect(cmbBoostrModel, &QComboBox::currentIndexChanged, this, [this] { cmbBoostrModel_click(); });
    connect(chkRedundancySystem, &QCheckBox::toggled, this, [this] { chkRedundancySystem_Click(); });
    connect(chkNeedUsrConfirmation, &QCheckBox::toggled, this, [this] { chkNeedUsrConfirmation_Click(); });

    // These hooks capture this form, so they must not outlive it; the destructor clears them.
    ctx_.configure = this;
    ctx_.ShowConfig = [this] { ShowConfig(); };
    ctx_.ShowDeviceInfo = [this] { ShowDeviceInfo(); };
    ctx_.ShowLogin = [this] { ShowLogin(); };
    ctx_.ShowTxInfo = [this] { ShowTxInfo(); };
    ctx_.ShowRxInfo = [this] { ShowRxInfo(); };
    FitTexts(this);
}

frmConfigure::~frmConfigure() {
    bool cancel = false;
    Form_Unload(cancel);
    // Only the form still registered clears the hooks; if another has taken its place, that one's
    // hooks stay.
    if (ctx_.configure == this) {
        ctx_.configure = nullptr;
        ctx_.ShowConfig = ctx_.ShowDeviceInfo = ctx_.ShowLogin = ctx_.ShowTxInfo = ctx_.ShowRxInfo = nullptr;
    }
    // The frame's sub-window would stay behind empty.
    if (QMdiSubWindow* sub = sub_.data()) {
        // Detach first: a sub-window deletes the widget it holds, which here is the form already
        // being destroyed.
        sub->setWidget(nullptr);
        delete sub;
    }
}

void frmConfigure::Form_Load() { InitConfigureForm(); }

void frmConfigure::Form_Unload(bool& /*Cancel*/) {
    if (ctx_.st) ctx_.st->F_blnTempDisregardTimer = false;
}

void frmConfigure::InitConfigureForm() {
    // The lists must be filled before the selections below, which look the current models up in
    // them.
    FillSelectionLists(ctx_);
    if (const MainState* st = ctx_.st) {
        Select(cmbDeviceModel, st->mstrDriverModel);
        Select(cmbBoostrModel, st->mstrBoosterModel);
        Select(cmbLNBModel, st->mstrLNBModel);
    }
    loadCommTab();
    showRtsSettings();
    InitConfigScreen();
    loadPassword();
}

void frmConfigure::InitConfigScreen() {
    for (QFrame* f : {frmAbout, frmLogin, frmTxAdvance, frmRxAdvance}) {
        f->hide();
        f->move(0, 0);
    }
    TabStrip1_Click();
    frmConfig->move(0, 0);
    frmConfig->show();
    // Each stop label keeps its own x and width but takes y and height from its start label, so
    // the pair stands on one row.
    labStopTxFreq->setGeometry(labStopTxFreq->x(), labStartTxFreq->y(), labStopTxFreq->width(),
                               labStartTxFreq->height());
    labStopRxFreq->setGeometry(labStopRxFreq->x(), labStartRxFreq->y(), labStopRxFreq->width(),
                               labStartRxFreq->height());
    // If this changes the box, toggled fires and chkNeedUsrConfirmation_Click runs as for a click.
    if (ctx_.st) chkNeedUsrConfirmation->setChecked(ctx_.st->F_blnNeedUserConfirm_B4_ChangeConfig);
}

// The widget that is really the window: the sub-window once attached, before that the form itself.
QWidget* frmConfigure::outer() { return sub_ ? static_cast<QWidget*>(sub_.data()) : this; }

// Does nothing when already attached, so ShowPanel can call it each time. Without an MDI area the
// form stays a window of its own.
void frmConfigure::attachToFrame() {
    if (sub_ || !ctx_.mdiArea) return;
    sub_ = ctx_.mdiArea->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // addSubWindow turns this attribute on; left on, closing would delete the sub-window and the
    // form with it.
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->hide();
}

// In a sub-window the size given includes title bar and border; the form then fills what is left
// inside.
void frmConfigure::setDialogSizeTwips(int width, int height) {
    const QSize size(TwipsToPixels(width), TwipsToPixels(height));
    outer()->setFixedSize(size);
    if (sub_) setGeometry(sub_->contentsRect());
}

QSize frmConfigure::innerSize() const { return sub_ ? sub_->contentsRect().size() : size(); }

// 0 is login, 1 configuration, 2 device information, 3 Tx and 4 Rx. The frames array must keep the
// order of kPanels, since one index serves both. Any other number leaves all panels hidden, yet
// the dialog is still centred and shown.
void frmConfigure::ShowPanel(int16_t panel) {
    attachToFrame();
    for (QFrame* f : {frmLogin, frmConfig, frmAbout, frmTxAdvance, frmRxAdvance}) f->hide();
    QFrame* const frames[] = {frmLogin, frmConfig, frmAbout, frmTxAdvance, frmRxAdvance};
    if (panel >= 0 && panel <= 4) {
        const PanelLook& look = kPanels[panel];
        QFrame* frame = frames[panel];
        if (panel == 1) {
            // Size and palette are set before LayoutConfigPanel, which measures the inner size and
            // copies the palette to the frame.
            setDialogSizeTwips(kConfigWidth, kConfigHeight);
            setAutoFillBackground(true);
            QPalette pal = palette();
            pal.setColor(QPalette::Window, pal.color(QPalette::Button));
            setPalette(pal);
            setWindowTitle(QLatin1String(look.caption));
            LayoutConfigPanel();
        } else {
            // A login frame of 3000 by 2000 twips, for example, gets a dialog of 3090 by 2380.
            setDialogSizeTwips(PixelsToTwips(frame->width()) + look.extraWidth,
                               PixelsToTwips(frame->height()) + look.extraHeight);
            setWindowTitle(QLatin1String(look.caption));
        }
        // Also needed for panel 1, as LayoutConfigPanel ends by hiding its frame.
        frame->show();
    }
    CenterForm(this);
    ShowInFront(this);
}

// Works in twips from the room inside the window. With 5700 by 3600 inside, the tab strip is 5500
// by 2850 starting at 80, and the buttons stand at 80 + 2850 + 150 = 3080.
void frmConfigure::LayoutConfigPanel() {
    const QSize inner = innerSize();
    frmConfig->setGeometry(0, 0, inner.width(), inner.height());
    frmConfig->setAutoFillBackground(true);
    frmConfig->setPalette(palette());
    const int w = PixelsToTwips(inner.width());
    const int h = PixelsToTwips(inner.height());
    TabStrip1->setGeometry(TwipsRect(100, 80, w - 200, h - 750));
    for (QFrame* page : {picCommPort, picPassword, picUnitID}) page->move(TwipsToPixels(200), TwipsToPixels(480));
    const int buttonsTop = TwipsToPixels(80 + (h - 750) + 150);
    const int middle = frmConfig->width() / 2;
    cmdConfigOK->move(middle - TwipsToPixels(1200), buttonsTop);
    cmdConfigCancel->move(middle + TwipsToPixels(500), buttonsTop);
    TabStrip1_Click();
    frmConfig->hide();
}

// Counted from 1: port, password, unit ID. It is 0 when no tab is current, which the callers
// ignore or treat as no special tab.
int frmConfigure::SelectedTab() const { return TabStrip1->currentIndex() + 1; }

void frmConfigure::TabStrip1_Click() {
    QFrame* const pages[] = {picCommPort, picPassword, picUnitID};
    const int tab = SelectedTab();
    if (tab < 1 || tab > 3) return;
    for (int i = 0; i < 3; ++i) pages[i]->setVisible(i == tab - 1);
    // The pages are frames of their own, so the current one is raised lest a sibling cover it.
    pages[tab - 1]->raise();
}

void frmConfigure::cmdConfigOK_Click() {
    // Every tab changes the installation: the menu that opens it needs a login, and so does this.
    if (!RequireAccess(ctx_, AccessLevel::User, Refusal::Tell)) return;
    const int tab = SelectedTab();
    // A password change does not wait for the line. If ChangePassword returns false, the dialog
    // stays open.
    if (tab == 2) {
        if (ChangePassword()) CloseDialog();
        return;
    }
    if (tab != 1 && tab != 3) return;
    // The port is never closed nor the driver reloaded under a running exchange: the apply
    // waits for the line.
    QPointer<frmConfigure> self(this);
    // The action may run after this handler has returned, hence the guarded pointer, which turns
    // it into nothing if the form is gone. The tab is the one current at the click, even if the
    // operator switches meanwhile.
    OnLine(ctx_, [self, tab] {
        if (self) self->finishConfigOK(tab);
    });
}

// When applying fails, the dialog stays open and the link is left alone.
void frmConfigure::finishConfigOK(int tab) {
    if (!(tab == 1 ? ApplyCommSettings() : ApplyDeviceSelection())) return;
    CloseDialog();
    if (ctx_.EstablishingLink) ctx_.EstablishingLink(true, false);
    // While this is set, Exchange::run gives up before its next transmission.
    if (ctx_.st) ctx_.st->mbTerminateTX = true;
}

void frmConfigure::cmdConfigCancel_Click() {
    if (SelectedTab() == 2) {
        txtNewPwrd->clear();
        txtConfirmPwrd->clear();
    }
    CloseDialog();
}

// Hiding also triggers hideEvent, which clears the flag and calls showMainInFront again, so both
// steps must bear repetition.
void frmConfigure::CloseDialog() {
    outer()->hide();
    hide();
    if (ctx_.st) ctx_.st->F_blnTempDisregardTimer = false;
    if (ctx_.showMainInFront) ctx_.showMainInFront();
}

void frmConfigure::cmdCancelPassword_Click() { CloseDialog(); }
void frmConfigure::cmdAboutClose_Click() { CloseDialog(); }
void frmConfigure::cmdCloseTX_Click() { CloseDialog(); }
void frmConfigure::cmdCloseRX_Click() { CloseDialog(); }

void frmConfigure::closeEvent(QCloseEvent* e) {
    // The dialog lives until the program ends; closing it only hides it.
    e->ignore();
    // A sub-window asks its widget before closing, so the refusal above keeps it too; CloseDialog
    // then hides it through outer().
    CloseDialog();
}

// However it is hidden, the dialog closes as CloseDialog closes it.
void frmConfigure::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A spontaneous hide comes from the window system, as when the main window is minimised; the
    // dialog still counts as open.
    if (e->spontaneous()) return;
    // Already hidden when CloseDialog started this, so the sub-window is not hidden twice.
    if (sub_ && !sub_->isHidden()) sub_->hide();
    if (ctx_.st) ctx_.st->F_blnTempDisregardTimer = false;
    if (ctx_.showMainInFront) ctx_.showMainInFront();
}

MsgResult frmConfigure::box(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // With no platform to ask through, the answer is Cancel, so a question is never taken as
    // agreed.
    if (!ctx_.platform) return MsgResult::Cancel;
    return ctx_.platform->msgBox(text, buttons, icon, title);
}

void frmConfigure::showRtsSettings() {
    const MainState* st = ctx_.st;
    if (!st) return;
    chkUseRTS->setChecked(st->F_blnKWF_UseRTS);
    chkInvertRTSBetwKwfRcu->setChecked(st->F_blnInvertRTSBetwKwfRcu);
    chkToggleRTSEnBetwnTxRx->setChecked(st->F_blnToggleRTSEnBetwnTxRx);
}

// Stores the box's state without waiting for OK. Without maintenance access the setting stays and
// the box goes back to it.
void frmConfigure::writeAtOnce(QCheckBox* box, bool& setting) {
    if (RequireAccess(ctx_, AccessLevel::Maintenance))
        setting = box->isChecked();
    else
        box->setChecked(setting);
}

void frmConfigure::chkUseRTS_Click() {
    if (ctx_.st) writeAtOnce(chkUseRTS, ctx_.st->F_blnKWF_UseRTS);
}

// With RTS in use, an exchange sends with the line on; this setting makes RCU_Status exchanges
// send with it off.
void frmConfigure::chkInvertRTSBetwKwfRcu_Click() {
    if (ctx_.st) writeAtOnce(chkInvertRTSBetwKwfRcu, ctx_.st->F_blnInvertRTSBetwKwfRcu);
}

// Has an effect only with RTS in use: once the output has drained, RTS flips to the opposite level
// for the reply.
void frmConfigure::chkToggleRTSEnBetwnTxRx_Click() {
    if (ctx_.st) writeAtOnce(chkToggleRTSEnBetwnTxRx, ctx_.st->F_blnToggleRTSEnBetwnTxRx);
}

}  // namespace vmc
