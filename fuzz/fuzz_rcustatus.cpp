// Arbitrary RCU status texts into the RCU picture under arbitrary RCU and alarm state. It must
// not read outside the text or throw; a text of four characters or more sets exactly the
// listed bits of its characters 2 and 4, a shorter one changes nothing; the option handlers'
// busy flags are clear afterwards.
//
// Input: byte 0 Unit A's downlink alarm (bit 0), Unit B's (bit 1), LNB with M&C (bit 2), Unit
// B addressed (bit 3), the stored downlink colours red (bit 4), the paths before (bits 5-7:
// transmit, receive, switching mode); then the reply text.
#include "app/frmPicture.h"
#include "control/rcustatus.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/CommPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace vmc;

namespace {

struct Screen {
    Screen() {
        app = fuzz::OffscreenApp();
        host = std::make_unique<QWidget>();
        BuildUnitScreenPanel(unit, host.get(), platform);
        BuildCommPanel(comm, host.get(), platform);
        BuildRcuPanel(rcu, host.get());
        pictures = std::make_unique<frmPicture>();
    }
    std::unique_ptr<QApplication> app;
    fuzz::StubPlatform platform{36000};
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    CommPanel comm;
    RcuPanel rcu;
    std::unique_ptr<frmPicture> pictures;
};

bool OneOf(const QString& s, const char* a, const char* b) { return s == QLatin1String(a) || s == QLatin1String(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static Screen screen;
    screen.platform.newInput();  // the screen is kept across inputs; its waits are counted per input
    const uint8_t a = data[0];
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    MainState st;
    st.mbRCUScreenShown = true;
    st.mbLNAAlm_A = a & 1;
    st.mbLNAAlm_B = a & 2;
    st.F_blnLNBWithMC = a & 4;
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.F_strODU_B_Addr = QStringLiteral("002");
    st.Dest_Address_ID = (a & 8) ? QStringLiteral("002") : QStringLiteral("001");
    if (a & 16) st.F_varLNB_Status = st.F_varLNB_A_Status = st.F_varLNB_B_Status = 255;
    st.mnRCUTxPath = (a >> 5) & 1;
    st.mnRCURxPath = (a >> 6) & 1;
    st.mnRCUSwitchMode = (a >> 7) & 1;
    const int16_t txBefore = st.mnRCUTxPath, rxBefore = st.mnRCURxPath, modeBefore = st.mnRCUSwitchMode;

    Context ctx;
    ctx.platform = &screen.platform;
    ctx.st = &st;
    ctx.unit = &screen.unit;
    ctx.comm = &screen.comm;
    ctx.rcu = &screen.rcu;
    ctx.setStatusText = [&](const QString& t) { SetStatusText(screen.comm, t); };
    ctx.showStatus = [&](bool visible) { ShowStatus(screen.comm, visible); };
    ctx.ShowPicture = [&](QLabel* img, IndicatorPicture pic) { KeepPicture(img, pic, screen.pictures->of(pic)); };

    ShowRCUStatus(ctx, reply);
    if (st.mbRCUModeOptBusy || st.mbRCUTxOptBusy || st.mbRCURxOptBusy) std::abort();
    if (reply.size() < 4) {
        if (st.mnRCUTxPath != txBefore || st.mnRCURxPath != rxBefore || st.mnRCUSwitchMode != modeBefore ||
            !st.mbRCU_TxA_OK || !st.mbRCU_RxB_OK)
            std::abort();
        return 0;
    }
    const auto S = static_cast<uint8_t>(reply[1]), P = static_cast<uint8_t>(reply[3]);
    if (st.mbRCU_TxA_OK != bool(S & 1) || st.mbRCU_RxA_OK != bool(S & 2) || st.mbRCU_TxB_OK != bool(S & 4) ||
        st.mbRCU_RxB_OK != bool(S & 8))
        std::abort();
    if (st.mnRCUSwitchMode != ((S & 64) ? 0 : 1) || st.mnRCUTxPath != ((P & 4) ? 1 : 0) ||
        st.mnRCURxPath != ((P & 8) ? 1 : 0))
        std::abort();
    const RcuPanel& r = screen.rcu;
    if (!OneOf(r.lblCtrl_Mode->text(), "Local", "Remote") || !OneOf(r.lblSwitch_Mode->text(), "Auto", "Manual") ||
        !OneOf(r.lbl_PassFail_Led_RxB->text(), "OK", "Alm"))
        std::abort();
    const int lnb = st.F_varLNB_Status.toInt();
    if (lnb != 65280 && lnb != 255) std::abort();
    return 0;
}
