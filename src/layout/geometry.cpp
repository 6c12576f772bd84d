/*
 * Computes places and sizes for the main window's frames in twips and converts them to pixels for
 * Qt. The load-time functions shift tagged controls and store line end points in the shared state,
 * from which the screen layout later redraws Txline1. The resize code centres the frames from
 * their current sizes, so the frames must have been sized before. The last function changes the
 * addressed unit in the state before it has that unit's screen built.
 */
#include "layout/geometry.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/twips.h"
#include "core/widgets/Designer.h"
#include "layout/unitscreen.h"
#include "panels/BoosterPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace vmc {

namespace {

// Rounds to whole twips before converting, so 59.6 twips is converted as 60 and not cut to 59.
int px(double twips) { return TwipsToPixels(static_cast<int>(std::lround(twips))); }
double tw(int pixels) { return PixelsToTwips(pixels); }

// Places w with its left and top in twips, its size unchanged.
void moveTwips(QWidget* w, double left, double top) { w->move(px(left), px(top)); }

}  // namespace

void ShiftTaggedControls(QWidget* frame, double dx) {
    if (!frame || !frame->parentWidget()) return;
    const int d = px(dx);
    if (d == 0) return;
    // The search also finds nested controls, and positions count from each control's own parent.
    // Tag a container or its contents, not both, or the contents shift twice.
    for (QWidget* c : frame->parentWidget()->findChildren<QWidget*>()) {
        const QString tag = Tag(c);
        auto* line = qobject_cast<Line*>(c);
        // Only the first letter is tested. "LM" starts with L and therefore falls through to the
        // stretching branch.
        if (tag.startsWith(QLatin1Char('M'))) {
            if (line)
                line->setPoints(line->x1() + d, line->y1(), line->x2() + d, line->y2());
            else
                c->move(c->x() + d, c->y());
        } else if (tag.startsWith(QLatin1String("LM")) && line) {
            // The right end is the one with the larger x. With d = 20, a line from 300 to 100
            // becomes 320 to 100, and one from 100 to 300 becomes 100 to 320.
            if (line->x1() > line->x2())
                line->setPoints(line->x1() + d, line->y1(), line->x2(), line->y2());
            else
                line->setPoints(line->x1(), line->y1(), line->x2() + d, line->y2());
        }
    }
}

void SwapLabelPositions(QWidget* label1, QWidget* label2) {
    if (!label1 || !label2) return;
    // Both rectangles are read before either is written, since the first write would otherwise
    // destroy the place the second label needs.
    const QRect r1 = label1->geometry();
    const QRect r2 = label2->geometry();
    label1->setGeometry(r2);
    label2->setGeometry(r1);
}

void RecordLoadGeometry(Context& ctx) {
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;
    const UnitScreenPanel& u = *ctx.unit;
    // Stored in twips because the readers convert back to pixels. Txline2's end is kept as well,
    // since Txline1 is drawn through to it when the up-converter is hidden.
    st.msngCalRFOutBtnLeft = static_cast<float>(tw(u.cmdCalRFOutLookUpTable->x()));
    st.msngTxline1_X1 = static_cast<float>(tw(u.Txline1->x1()));
    st.msngTxline1_Y1 = static_cast<float>(tw(u.Txline1->y1()));
    st.msngTxline1_X2 = static_cast<float>(tw(u.Txline1->x2()));
    st.msngTxline1_Y2 = static_cast<float>(tw(u.Txline1->y2()));
    st.msngTxline2_X1 = static_cast<float>(tw(u.Txline2->x1()));
    st.msngTxline2_Y1 = static_cast<float>(tw(u.Txline2->y1()));
    st.msngTxline2_X2 = static_cast<float>(tw(u.Txline2->x2()));
    st.msngTxline2_Y2 = static_cast<float>(tw(u.Txline2->y2()));
}

void SizeRcuFrameToDiagram(Context& ctx) {
    if (!ctx.unit || !ctx.rcu || !ctx.booster) return;
    QWidget* rcu = ctx.rcu->picRCUFrame;
    QWidget* odu = ctx.unit->picODUFrame;
    rcu->resize(rcu->width(), ctx.booster->frmBstrGainSet->height() + odu->height() + px(60));
    // Only the narrower picture grows, and equal widths leave both alone.
    if (rcu->width() < odu->width())
        rcu->resize(odu->width(), rcu->height());
    else if (odu->width() < rcu->width())
        odu->resize(rcu->width(), odu->height());
}

void Fit_FormToFrames(Context& ctx) {
    QWidget* form = ctx.mainForm;
    if (!form || !ctx.unit || !ctx.booster) return;
    const UnitScreenPanel& u = *ctx.unit;
    const double height =
        std::round(tw(u.frmCommStatus->height()) + 30 + 60 + tw(u.picODUFrame->height()) + 30 +
                   tw(ctx.booster->frmBstrGainSet->height()));
    const double width = std::round(tw(u.picODUFrame->width()) + 40);
    QSize size = form->size();
    // The sums only decide whether a minimum applies. A height of 7000 gives 7950, while 8200
    // leaves the window's current height as it is.
    if (height < 7950) size.setHeight(px(7950));
    if (width < 8100) size.setWidth(px(8100));
    form->setFixedSize(size);

    // Centred in the frame window's client area.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!sub || !sub->mdiArea()) return;
    // The sub-window gets its size before the move, because centring uses its width and height.
    sub->setFixedSize(sub->sizeHint());
    const QSize area = sub->mdiArea()->viewport()->size();
    sub->move((area.width() - sub->width()) / 2, (area.height() - sub->height()) / 2);
}

void Form_Resize(Context& ctx) {
    QWidget* form = ctx.mainForm;
    if (!form || !ctx.unit || !ctx.rcu || !ctx.booster) return;
    const UnitScreenPanel& u = *ctx.unit;
    const BoosterPanel& b = *ctx.booster;
    const double comm_h = tw(u.frmCommStatus->height());
    const double odu_h = tw(u.picODUFrame->height());
    const double odu_w = tw(u.picODUFrame->width());
    const double gain_h = tw(b.frmBstrGainSet->height());
    // Half of what the column and its gaps leave over: with 600 twips to spare, the top margin is
    // 300. It turns negative when the window is too small.
    const double y0 = (tw(form->height()) - comm_h - odu_h - 60 - 30 - 60 - gain_h) / 2;
    const double x0 = (tw(form->width()) - tw(u.frmCommStatus->width()) - tw(u.frmDisplay->width()) - 80 - 40) / 2;

    moveTwips(u.frmCommStatus, x0, y0);
    moveTwips(u.frmDisplay, x0 + 80 + tw(u.frmCommStatus->width()), y0);
    const double y1 = y0 + 60 + comm_h;
    moveTwips(u.picODUFrame, x0, y1);
    moveTwips(ctx.rcu->picRCUFrame, x0, y1);
    // This place has no x0 or y1 in it, so it counts from the diagram's own corner: 50 twips from
    // the right edge and centred in height.
    moveTwips(u.frmAntPic, odu_w - tw(u.frmAntPic->width()) - 50, (odu_h - tw(u.frmAntPic->height())) / 2);
    const double xg = x0 + odu_w - tw(b.frmBstrGainSet->width());
    const double yb = y1 + odu_h;
    moveTwips(b.frmBstrGainSet, xg, yb);
    moveTwips(b.frmBstr_Thrshld, xg - 80 - tw(b.frmBstr_Thrshld->width()), yb);
    // Reads the diagram's x, so it must come after the diagram has been moved above.
    moveTwips(b.frmBst40w, tw(u.picODUFrame->x()), yb - 20);
}

void Activate_ODU_Screen(Context& ctx, int unit) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    // The flag, the protocol type and both address fields are set before the screen is built,
    // because the build takes the first two as arguments and a converter screen writes
    // Default_DestID into its address box.
    st.mbRCUScreenShown = false;
    st.mstrDeviceProtocolType = st.F_strRCUControlled_DeviceType;
    const QString address = unit == 0 ? st.F_strODU_A_Addr : st.F_strODU_B_Addr;
    st.Dest_Address_ID = address;
    st.Default_DestID = address;
    Config_DeviceScreen(ctx, st.mstrDeviceProtocolType, st.mbRCUScreenShown);
    if (ctx.EstablishingLink) ctx.EstablishingLink(true, false);
    st.mbTerminateTX = true;  // an exchange still waiting for the previous unit gives up
}

}  // namespace vmc
