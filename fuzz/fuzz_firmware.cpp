// Arbitrary payloads into the firmware reply ("VE", "BV") and the booster power and part-number
// replies ("RF", "BT"), through the program's table of decoders, in any family, login, marker
// and caption state. None may read outside the payload or throw; what each leaves must be one
// of the forms it writes.
//
// Input: byte 0 the reply (bits 0-1: "VE", "BV", "RF", "BT"), the family (bits 2-5), the
// maintenance login (bit 6), the indoor SSPA for "RF" (bit 7); byte 1 the three first-report
// markers (bits 0-2), the caption before (bits 3-5), the booster suffix (bits 6-7); byte 2 the
// receive bands (bits 0-2), the booster firmware text (bits 3-5), the compensation boxes
// (bits 6-7); then the payload, one character a byte.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "decode/decoders.h"
#include "decode/firmreply.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QRegularExpression>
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
        QWidget* h = host.get();
        unit.TITLE = new QLabel(h);
        unit.txtbxIFFreq = new QLineEdit(h);
        unit.txtFreqRef = new QLineEdit(h);
        unit.lblBstrRFIn = new QLabel(h);
        unit.lblBstrRFIn_unit = new QLabel(h);
        unit.lblBstrRFOut = new QLabel(h);
        cfg.labFirmware = new QLabel(h);
        cfg.labPower = new QLabel(h);
        cfg.txtTxTempComp = new QLineEdit(h);
        cfg.txtRxTempComp = new QLineEdit(h);
    }
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    ConfigurePanel cfg;
    QTemporaryDir dir;
};

// The lines the firmware reply writes, after the unit's "-ID: 001".
bool IsFirmwareLine(const QString& line) {
    static const QRegularExpression form(QStringLiteral(
        "^Date: 14/03/2026 Time: 10:00:00( Status Update of | )[A-Za-z0-9]*-ID: 001 :  "
        "(Upconverter Temperature Compensation O(n|ff)\\.|Downconverter Temperature Compensation On\\.|"
        "Downverter Temperature Compensation Off\\.|IF Frequency set to (70|140) MHz\\.|FirmWare Version \\d\\d\\.\\d\\.)$"));
    return form.match(line).hasMatch();
}

const char* const kFamilies[] = {"KUKWF", "FCKWF", "ECKWF", "VEK1585", "JUV", "BUC", "GOF", "RUX",
                                 "CKWF", "None", "kukwf", "", "KUKWF", "JUV", "ECKWF", "RUX"};
const char* const kCaptions[] = {"Driver Firmware Ver: 00.1", "Driver Firmware Ver: 00.0", "Driver Firmware Ver: 12.3",
                                 "", "Ver", "Driver Firmware Ver:", "Firmware: 02.5", "Driver Firmware Ver: 12.3   "};
const char* const kSuffixes[] = {"", "M", "SM", "sm"};
const double kBands[] = {-1, 0, 1, 2, 3, 4, 5, 2.5};
const char* const kBoosterFirmware[] = {"", "1", "12.3", "12.30", "02.30", "V2.30", "00.0", "\xff" "9999"};
const char* const kBoxes[] = {"On", "  ON", "  OFF", ""};
const char* const kTitles[] = {"C-BD 50W Indoor SSPA", "C-BD 100W Indoor SSPA", "C-BD 200W Indoor SSPA",
                               "C-BD 300W Indoor SSPA"};

bool IsVersion(const QString& v) {
    return v.size() == 4 && v[0].isDigit() && v[1].isDigit() && v[2] == QLatin1Char('.') && v[3].isDigit();
}

bool IsBit(int v) { return v == 0 || v == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static Screen screen;
    const uint8_t a = data[0], b = data[1], c = data[2];
    const QString payload = QString::fromLatin1(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    const int reply = a & 3;
    const bool indoor = a & 0x80;

    fuzz::StubPlatform p(36000);
    MainState st;
    st.mstrDeviceProtocolType = QLatin1String(kFamilies[(a >> 2) & 15]);
    st.F_blnMaintenanceLoginOK = a & 0x40;
    st.MarkUCauto = b & 1;
    st.MarkDCauto = b & 2;
    st.F_blnMarkIF = b & 4;
    st.mstrBoosterModelExt = QLatin1String(kSuffixes[b >> 6]);
    st.NumOf_RxFreqband = kBands[c & 7];
    st.F_strBstrFirmVer = QLatin1String(kBoosterFirmware[(c >> 3) & 7]);
    st.mbSSPAProtocolMode = reply != 0;
    st.F_blnBoosterWithMC = true;
    st.Dest_Address_ID = QStringLiteral("001");
    st.mstrLogFilePath = screen.dir.filePath(QStringLiteral("Logfile.txt"));
    QFile::remove(st.mstrLogFilePath);

    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    ctx.unit = &screen.unit;
    ctx.configure = &screen.cfg;
    const QString caption = QLatin1String(kCaptions[(b >> 3) & 7]);
    const QString box = QLatin1String(kBoxes[c >> 6]);
    screen.cfg.labFirmware->setText(caption);
    screen.cfg.txtTxTempComp->setText(box);
    screen.cfg.txtRxTempComp->setText(box);
    screen.unit.TITLE->setText(QStringLiteral("title"));
    screen.unit.lblBstrRFOut->setText(QStringLiteral("35"));
    screen.unit.lblBstrRFIn->setText(QStringLiteral("in"));

    // The real reconfiguration runs, once at most, with the version the reply left.
    const FirmwareReconfig real = FirmwareReconfigInForce();
    int reconfigs = 0;
    FirmwareReconfigInForce() = [&](Context& x, const QString& version, const QString& old) {
        ++reconfigs;
        if (version != VarText(st.F_varFirmVer) || old.isEmpty()) std::abort();
        real(x, version, old);
    };
    const DecoderTable t = BuiltDecoders();
    const QString firmBefore = VarText(st.F_varFirmVer);
    switch (reply) {
    case 0:
    case 1: t.Decode_FirmBytes(ctx, payload); break;
    case 2: (indoor ? t.DecodeBoosterPowerReply : t.Decode_BstrRFPower)(ctx, payload); break;
    default: t.Decode_IndoorSSPAPN(ctx, payload); break;
    }
    FirmwareReconfigInForce() = real;

    QStringList lines;
    if (QFile log(st.mstrLogFilePath); log.open(QIODevice::ReadOnly))
        lines = QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // At most: both compensation sides twice, the IF twice and the version.
    if (lines.size() > (reply == 0 ? 7 : 0)) std::abort();
    for (const QString& l : lines)
        if (!IsFirmwareLine(l)) std::abort();

    const QString captionAfter = screen.cfg.labFirmware->text();
    if (reply == 0) {
        const QString fw = VarText(st.F_varFirmVer);
        if (!IsVersion(fw) || reconfigs > 1) std::abort();
        if (captionAfter != caption && captionAfter != QStringLiteral("Driver Firmware Ver: ") + fw) std::abort();
        if (reconfigs == 1 && captionAfter == caption) std::abort();
        if (fw != firmBefore && captionAfter != QStringLiteral("Driver Firmware Ver: ") + fw) std::abort();
        if (!IsBit(st.UCauto) || !IsBit(st.DCauto)) std::abort();
        for (int16_t bit : st.mnBits)
            if (!IsBit(bit)) std::abort();
        const auto ifBit = VarNumber(st.F_varIF70or140MHz);
        if (!ifBit || !IsBit(int(*ifBit))) std::abort();
        // Without the login the compensation boxes are not touched.
        if (!st.F_blnMaintenanceLoginOK &&
            (screen.cfg.txtTxTempComp->text() != box || screen.cfg.txtRxTempComp->text() != box))
            std::abort();
        if (st.mstrDeviceProtocolType == QLatin1String("JUV")) {
            const double step = VarNumber(st.F_varTx_Step_Size).value_or(-1);
            if (step < 30.0 / 256 || step > 30) std::abort();
        }
    } else {
        if (captionAfter != caption || reconfigs != 0) std::abort();
    }
    if (reply == 1) {
        if (st.F_strBstrFirmVer.size() != 4 || !screen.unit.lblBstrRFIn->isHidden()) std::abort();
    } else if (reply == 2 && indoor) {
        static const QRegularExpression power(QStringLiteral("^([<>]?-?\\d+\\.0|unknown|35)$"));
        if (!power.match(screen.unit.lblBstrRFOut->text()).hasMatch()) std::abort();
    } else if (reply == 2) {
        bool ok = false;
        const int in = screen.unit.lblBstrRFIn->text().toInt(&ok);
        if (!ok || in < -255 || in > 127) std::abort();
        const int out = screen.unit.lblBstrRFOut->text().toInt(&ok);
        if (!ok || out < -128 || out > 255) std::abort();
    } else if (reply == 3) {
        const QString title = screen.unit.TITLE->text();
        bool known = title == QLatin1String("title");
        for (const char* k : kTitles) known = known || title == QLatin1String(k);
        if (!known) std::abort();
    }
    return 0;
}
