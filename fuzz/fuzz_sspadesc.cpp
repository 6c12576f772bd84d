// A random device description read by both SSPA models, then random replies to both, each of
// which also refreshes the open status window of its kind and the open configuration window. The input is the description, a line
// "%%", and one reply a line: the command name, a blank and the payload. Creating a model tells
// the operator at most once; replies tell nothing, never read out of bounds, and leave the models
// in their documented ranges.
#include "core/Context.h"
#include "core/MainState.h"
#include "fileplatform.h"
#include "offscreenapp.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmOduSSPAStatus.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/frmSSPAStatus.h"
#include "sspa/selectsspa.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace vmc;

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Every command keeps its reads and writes inside its lengths, and the simulator swap undoes
// itself.
void checkTable(const clsAuxDevice& dev) {
    if (!dev.CmdList) return;
    for (const auto& c : *dev.CmdList) {
        if (c->sendLen < 0 || c->recvLen < 0) std::abort();
        if (c->data(-1) != 255 || c->data(c->recvLen) != 255) std::abort();
        if (c->TxData2Str().size() != 2 * c->sendLen) std::abort();
        const int16_t s = c->sendLen, r = c->recvLen;
        c->ToSimulator();
        c->ToSimulator();
        if (c->sendLen != s || c->recvLen != r) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.startsWith("%%\n") ? 0 : input.indexOf("\n%%\n");
    const QByteArray description = split < 0 ? input : input.left(split);
    const QByteArray replies = split < 0 ? QByteArray() : input.mid(split + (split == 0 ? 3 : 4));

    fuzz::FuzzPlatform p;
    MainState st;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    write(p.programFile(QStringLiteral("DEVIDUSSPA.CFG")), description);
    write(p.programFile(QStringLiteral("DEVODUSSPA.CFG")), description);
    clsSSPA indoor(p);
    clsOduSSPA outdoor(ctx);
    if (p.boxes > 2) std::abort();  // one report per model at most
    checkTable(indoor.dev);
    checkTable(outdoor.dev);

    static std::unique_ptr<QApplication> app = fuzz::OffscreenApp();
    const int modelBoxes = p.boxes;
    frmSSPAConfig config(ctx);
    config.SetSSPA(&indoor);  // a faulty range list is told once
    if (p.boxes > modelBoxes + 1) std::abort();
    config.Show();
    config.ShowThresh();
    const int boxes = p.boxes;
    // Both windows open on their model; the identity they ask for never comes.
    frmSSPAStatus indoorWindow(ctx);
    frmOduSSPAStatus outdoorWindow(ctx);
    indoor.specpower = static_cast<int32_t>(size % 6);
    outdoor.NumOfModules = static_cast<int16_t>(size % 8);
    indoorWindow.SetSSPA(&indoor);
    indoorWindow.ShowInfo();
    outdoorWindow.SetSSPA(&outdoor);
    outdoorWindow.ShowInfo();
    const int openBoxes = p.boxes;  // a description without identity commands says so once per window

    ctx.mobjSSPAUnit = {&indoor, &indoor};
    ctx.mobjOduSSPAUnit = {&outdoor, &outdoor};
    for (const QByteArray& line : replies.split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        const QString name = QString::fromLatin1(blank < 0 ? line : line.left(blank));
        const QString payload = blank < 0 ? QString() : QString::fromLatin1(line.mid(blank + 1));
        st.menBoosterModel = 2 + (line.size() & 1);
        SelectSSPAObjectForUnit(ctx);
        indoor.ProcessRxData(name, payload);
        outdoor.ProcessRxData(name, payload);
        if (outdoor.FW_Ver < 0 || outdoor.FW_Ver > 2) std::abort();
    }
    if (p.boxes != openBoxes || openBoxes - boxes > 2) std::abort();  // a reply tells the operator nothing
    if (!indoorWindow.OnScreen || !outdoorWindow.OnScreen) std::abort();
    for (int row : frmSSPAConfig::kShownRows)
        if (config.txtCurValue[row]->text().isEmpty()) std::abort();  // refreshed, never cleared
    // What the SSPA sent is shown as text, never read as markup.
    for (const QLabel* l : {indoorWindow.lblPartNo, indoorWindow.lblSerialNo, outdoorWindow.lblPartNo,
                            outdoorWindow.lblSerialNo, outdoorWindow.lblFirmwareVer})
        if (l->textFormat() != Qt::PlainText) std::abort();
    indoorWindow.ShowInfo();
    outdoorWindow.ShowInfo();
    indoorWindow.close();
    outdoorWindow.close();
    indoor.IsDataReady();
    outdoor.IsDataReady();
    for (int i = 0; i < 7; ++i)
        if (!indoor.GetAlarmCount(i)) std::abort();
    const QString rdm = indoor.BuildRDMCmdMsg(QStringLiteral("ONLINE"));
    if (!rdm.isEmpty() && rdm != QLatin1String("RM40201")) std::abort();
    return 0;
}
