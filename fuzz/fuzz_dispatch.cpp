// Arbitrary exchange state, sent frame and receive buffers into the reply dispatcher, with the
// decoders it reaches. It must not read outside a buffer or throw, must clear the operator flag,
// hand at most one decoder a payload, and that one a payload of the reply it checked (or, for
// the CKWF line, the index pair of an "S" and its address byte); an RCU reply reaches the RCU
// picture only whole, and the PC line shows which. The SSPA models read the shipped
// descriptions: at most one of them decodes a reply, the one chosen for the replying unit, and
// it carries that unit's address.
//
// Input: byte 0 the booster mode (bit 0), the family (bits 1-4), the operator flag (bit 5), a
// redundant pair (bit 6); byte 1 the booster kind (bits 0-1), the unit address (bits 2-4), the
// firmware version (bits 5-7); byte 2 the driver model (bit 7) and the length of the sent
// frame (bits 0-6); byte 3 how far the buffer is repeated (up to 2^20 bytes); then the sent
// frame, then the buffer, which both receive buffers get.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/widgets/Shape.h"
#include "decode/decoders.h"
#include "decode/dispatcher.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/CommPanel.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace vmc;

namespace {

struct Screen {
    Screen() {
        app = fuzz::OffscreenApp();
        host = std::make_unique<QWidget>();
        unit.lblBstrRFOut = new QLabel(host.get());
        unit.lblSSPATemp = new QLabel(host.get());
        comm.LinPC_Connection = new Line(host.get());
        for (const char* name : {"DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
            if (!QFile::copy(QStringLiteral(VMC_DATA_DIR "/") + QLatin1String(name), files.filePath(QLatin1String(name))))
                std::abort();
    }
    std::unique_ptr<QApplication> app;
    QTemporaryDir files;  // the program folder with the SSPA descriptions
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    CommPanel comm;
};

const char* const kFamilies[] = {"KUKWF", "FCKWF", "JUV", "ECKWF", "BUC", "GOF", "RUX", "VEK1585",
                                 "CKWF", "RCU_Status", "None", "kukwf"};
const char* const kAddresses[] = {"001", "002", "801", "802", "A", "B", "", "000"};
const char* const kVersions[] = {"00.0", "00.1", "00.2", "01.2", "ab", "", "99.9", "-1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static Screen screen;
    const uint8_t a = data[0], b = data[1], c = data[2];
    const size_t sentLength = std::min<size_t>(c & 0x7F, size - 4);
    const QByteArray sent(reinterpret_cast<const char*>(data + 4), qsizetype(sentLength));
    QByteArray buffer(reinterpret_cast<const char*>(data + 4 + sentLength), qsizetype(size - 4 - sentLength));
    const int repeat = data[3] % 21;
    if (repeat > 0 && !buffer.isEmpty()) {
        const qsizetype want = qsizetype(1) << repeat;
        while (buffer.size() < want) buffer += buffer;
        buffer.truncate(want);
    }

    fuzz::StubPlatform p(36000);
    p.folder = screen.files.path();
    MainState st;
    st.mbSSPAProtocolMode = a & 1;
    st.mstrDeviceProtocolType = QLatin1String(kFamilies[(a >> 1) % 12]);
    st.mbReplyAddressOnly = a & 0x20;
    st.F_blnRCUOper_Enabled = a & 0x40;
    st.menBoosterModel = b & 3;
    st.Dest_Address_ID = QLatin1String(kAddresses[(b >> 2) & 7]);
    st.F_varFirmVer = QLatin1String(kVersions[b >> 5]);
    st.mstrDriverModel = c & 0x80 ? QStringLiteral("QTW8957xxx") : QStringLiteral("QTW5718004");
    st.Source_Address_ID = QStringLiteral("999");
    st.mnFirstPollIndex.fill(1);
    st.mnLastPollIndex.fill(8);
    st.mabRxBytes = buffer;
    st.F_strReply_Address_ID = QStringLiteral("old");

    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    ctx.unit = &screen.unit;
    ctx.comm = &screen.comm;
    std::array<std::unique_ptr<clsSSPA>, 2> indoor;
    std::array<std::unique_ptr<clsOduSSPA>, 2> outdoor;
    const QObject* updated = nullptr;
    int updates = 0;
    for (size_t i = 0; i < 2; ++i) {
        indoor[i] = std::make_unique<clsSSPA>(p);
        outdoor[i] = std::make_unique<clsOduSSPA>(ctx);
        ctx.mobjSSPAUnit[i] = indoor[i].get();
        ctx.mobjOduSSPAUnit[i] = outdoor[i].get();
        QObject::connect(indoor[i].get(), &clsSSPA::Update, [&, o = indoor[i].get()] {
            updated = o;
            ++updates;
        });
        QObject::connect(outdoor[i].get(), &clsOduSSPA::Update, [&, o = outdoor[i].get()] {
            updated = o;
            ++updates;
        });
    }
    int shown = 0;
    ctx.ShowRCUStatus = [&](const QByteArray& text) {
        ++shown;
        if (!text.startsWith('H') || !text.endsWith("HHHH")) std::abort();
    };

    // Every decoder checks what it is handed, then runs as built.
    const DecoderTable built = Decoders();
    int decoded = 0;
    const bool binary = st.mstrDeviceProtocolType == QLatin1String("CKWF") && !st.mbSSPAProtocolMode;
    // A text reply from its first "G" (of either case) to its first CR, the frame the check
    // reads; from the code on, the stored form has the same characters, without the CR.
    QByteArray framed;
    for (qsizetype i = 0; i < buffer.size() && framed.isEmpty(); ++i)
        if (buffer[i] == 'G' || buffer[i] == 'g') framed = buffer.mid(i);
    if (const qsizetype cr = framed.indexOf('\r'); cr >= 0) framed.truncate(cr + 1);
    for (const DecoderEntry& e : DecoderEntries()) {
        const PayloadDecoder real = built.*e.entry;
        Decoders().*e.entry = [&, real](Context& x, const QString& payload) {
            ++decoded;
            if (binary) {
                const qsizetype p0 = payload.section(QLatin1Char('-'), 0, 0).toInt();
                if (payload != QString::number(p0) + QLatin1Char('-') + QString::number(p0 + 7)) std::abort();
                if (p0 < 1 || st.mabRxBytes.indexOf('S') != p0 - 1) std::abort();
            } else {
                if (framed.size() < 13 || framed[0] != 'G' || FromWire(framed.mid(10, framed.size() - 13)) != payload)
                    std::abort();
            }
            if (real) real(x, payload);
        };
    }

    ProcessRecvMsg(ctx, Reply{sent, buffer, binary ? ReplyForm::Bytes : ReplyForm::Text});
    Decoders() = built;

    if (st.mbReplyAddressOnly || decoded > 1) std::abort();
    if (updates > 1) std::abort();
    if (updated) {
        if (!st.mbSSPAProtocolMode) std::abort();
        const QString from = FromWire(Mid(framed, 2, 3));
        if (st.menBoosterModel == 2 && (updated != ctx.mobjCurSSPA || ctx.mobjCurSSPA->id != from)) std::abort();
        if (st.menBoosterModel == 3 && (updated != ctx.mobjCurOduSSPA || ctx.mobjCurOduSSPA->id != from)) std::abort();
        if (st.menBoosterModel != 2 && st.menBoosterModel != 3) std::abort();
    }
    if (st.mstrDeviceProtocolType == QLatin1String("RCU_Status") && !st.mbSSPAProtocolMode) {
        if (st.F_strReply_Address_ID != QLatin1String("R")) std::abort();
        if (screen.comm.LinPC_Connection->BorderColor() != (shown ? kGreen : kRed)) std::abort();
    } else if (shown) {
        std::abort();
    }
    return 0;
}
