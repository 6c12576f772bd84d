// Arbitrary VEK1585 status payloads into Decode_RcfStatBytes under arbitrary login, pair, Auto
// Polling and address. It must not read outside the payload or throw; no option button changes
// with its guard down, the guards end cleared, the redundancy state stays 0 or 1, and a warning
// leaves the poll timer as Auto Polling says.
//
// Input: byte 0 a login (bit 0), a redundant pair (bit 1), Auto Polling (bit 2), the address
// (bits 3-5), the poll timer running before (bit 6); then the payload text.
#include "core/Context.h"
#include "core/MainState.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"
#include "status/rcfstatus.h"

#include <QApplication>
#include <QRadioButton>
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
        BuildPollPanel(poll, host.get(), platform);
        for (QRadioButton* b : {rcu.Opt_AutoMan_Mode_A, rcu.Opt_AutoMan_Mode_M})
            QObject::connect(b, &QRadioButton::toggled, [this] { unguarded |= guards && !guards->mbRCUModeOptBusy; });
        for (QRadioButton* b : {rcu.Opt_TxATxB_A, rcu.Opt_TxATxB_B})
            QObject::connect(b, &QRadioButton::toggled, [this] { unguarded |= guards && !guards->mbRCUTxOptBusy; });
    }
    std::unique_ptr<QApplication> app;
    fuzz::StubPlatform platform{36000};
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    CommPanel comm;
    RcuPanel rcu;
    PollPanel poll;
    const MainState* guards = nullptr;
    bool unguarded = false;
};

const char* const kAddresses[] = {"001", "002", "003", "801", "", "0", "00", "0010"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static Screen screen;
    screen.platform.newInput();
    const uint8_t a = data[0];
    const QString payload = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    MainState st;
    st.mstrDeviceProtocolType = QStringLiteral("VEK1585");
    st.F_blnUsrLoginOK = a & 1;
    st.F_blnRCUOper_Enabled = a & 2;
    st.F_blnStatusPoll_Auto = a & 4;
    st.Dest_Address_ID = QLatin1String(kAddresses[(a >> 3) & 7]);
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.F_strODU_B_Addr = QStringLiteral("002");
    const bool running = a & 64;
    screen.poll.tmrStatusPollTimer->setEnabled(running);

    Context ctx;
    ctx.platform = &screen.platform;
    ctx.st = &st;
    ctx.unit = &screen.unit;
    ctx.comm = &screen.comm;
    ctx.rcu = &screen.rcu;
    ctx.poll = &screen.poll;
    screen.guards = &st;
    screen.unguarded = false;
    Decode_RcfStatBytes(ctx, payload);
    screen.guards = nullptr;

    if (screen.unguarded || st.mbRCUModeOptBusy || st.mbRCUTxOptBusy) std::abort();
    if ((st.mnRCUSwitchMode != 0 && st.mnRCUSwitchMode != 1) || (st.mnRCUTxPath != 0 && st.mnRCUTxPath != 1)) std::abort();
    const bool timer = screen.poll.tmrStatusPollTimer->enabled();
    if (timer != running && timer != st.F_blnStatusPoll_Auto) std::abort();
    return 0;
}
