// Arbitrary payloads and plans into the frequency, identity and plan decoders. None may read
// outside its payload or throw; each leaves what it writes in the forms it promises: device
// text on plain-text labels, a model read that changes the model only when it names a Ku-band
// transceiver, a band read that leaves one band's plan and name, a fixed-parameter reply that
// is either refused whole or makes four equal bands, and each pick list rebuilt at most once.
//
// Input: byte 0 the decoder (bits 0-2), the family (bits 3-6), a transmit-only installation
// (bit 7); byte 1 the receive band (bits 0-3), an L-band JUV model (bit 4), the transceiver
// flag (bit 5), the receive button reading "Set" (bit 6), a valid model (bit 7); byte 2 the
// plan (bits 0-3) and the pick lists (bits 4-7); then the payload, one character a byte.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/bandplan.h"
#include "decode/freqreply.h"
#include "decode/identity.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace vmc;

namespace {

// Holds the widgets the decoders write to. The panels keep raw pointers, while the host widget is
// parent to every label, edit, button and combo box and deletes them with itself.
struct Screen {
    Screen() {
        // Qt requires the application object to exist before any widget is constructed, so this
        // comes ahead of the host.
        app = fuzz::OffscreenApp();
        host = std::make_unique<QWidget>();
        QWidget* h = host.get();
        unit.TITLE = new QLabel(h);
        unit.txtbxTxFreq = new QLineEdit(h);
        unit.txtbxRxFreq = new QLineEdit(h);
        unit.cmdRxFreq = new QPushButton(h);
        unit.lblIFOut = new QLabel(h);
        unit.cmbTxFreqSet = new QComboBox(h);
        unit.cmbRxFreqSet = new QComboBox(h);
        for (QLabel** l : {&cfg.lblModelType, &cfg.labPower, &cfg.labserial, &cfg.lblModelDesc, &cfg.labStartTxFreq,
                           &cfg.labStopTxFreq, &cfg.labStartRxFreq, &cfg.labStopRxFreq})
            *l = new QLabel(h);
    }
    // Members are destroyed in reverse order: declared first, the application outlives the host
    // and its child widgets.
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    ConfigurePanel cfg;
};

// Indexed by the same four bits as kSubTypes, so the two tables must stay 16 long and in step.
// ECKWF, JUV and KUKWF repeat to meet different subtypes: index 3 pairs ECKWF with ECKWF, 12 with
// XKWF and 13 with ECJUV. Lower-case kukwf tests that family names are matched exactly.
const char* const kFamilies[] = {"KUKWF", "FCKWF", "JUV", "ECKWF", "BUC", "GOF", "RUX", "VEK1585",
                                 "CKWF", "None", "kukwf", "", "ECKWF", "ECKWF", "JUV", "KUKWF"};
const char* const kSubTypes[] = {"", "", "XJUV", "ECKWF", "", "", "", "", "", "", "", "", "XKWF", "ECJUV", "", ""};
// setPlan fills band slots 0 to 4, so 5, 32767 and the negative entries ask for a slot outside
// them. The texts, fractions, bool and empty variant exercise the conversion to a band number.
const QVariant kBands[] = {1, 2, 3, 4, 0, -1, 5, 32767, QVariant(), QStringLiteral("2"), QStringLiteral("x"), 1.5,
                           -32768, QStringLiteral(""), 4.0, true};
// Plan values: numbers, numeric texts, texts that are no numbers, nothing.
const QVariant kValues[] = {13950, 1, 0.125, 14000, QStringLiteral("5850"), QStringLiteral("abc"), QVariant(), 0,
                            -1, 1e300, QStringLiteral(" 2.5 "), 32767, 14500, 13750, 13700, 2.5};
const QStringList kLists[] = {{}, {"5850"}, {"5850", "5852.5"}, {"x", "y"}, {"14000", "14001", "14002"}, {"", ""},
                              {"3625", "3627.5"}, {"1e30", "-1e30"}};

// Both multipliers are odd, so sixteen successive values of i reach each table entry once, and c
// only shifts the starting point. With c = 1, v(0) takes entry 7 (0), v(1) entry 12 (14500) and
// v(2) entry 17 % 16 = 1 (the number 1).
void setPlan(MainState& st, uint8_t c) {
    auto v = [c](int i) { return kValues[(c * 7 + i * 5) % 16]; };
    st.F_varTx_Freq_Start = v(0);
    st.F_varTx_Freq_Stop = v(1);
    st.F_varTx_Step_Size = v(2);
    st.TxFreq_ForChannlZero = v(3);
    st.Tx_Comm_Dem = v(4);
    // Each field starts five positions after the last, so the five bands of one field never share
    // a position with another field. The highest is 25 + 4 = 29, and the modulo in v wraps it.
    for (size_t b = 0; b < 5; ++b) {
        st.F_varRx_Freq_Start[b] = v(5 + int(b));
        st.F_varRx_Freq_Stop[b] = v(10 + int(b));
        st.F_varRx_Step_Size[b] = v(15 + int(b));
        st.RxFreq_ForChannlZero[b] = v(20 + int(b));
        st.Rx_Comm_Dem[b] = v(25 + int(b));
    }
}

// Plain format makes Qt show device text literally; under AutoText, text that looks like markup
// would be rendered as rich text.
bool plain(const QLabel* l) { return l->textFormat() == Qt::PlainText; }

}  // namespace

// Runs one decoder per input on a fresh MainState, then compares the result with a copy taken just
// before the call. A broken promise ends in abort, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // Built once, since widgets are costly, and kept across inputs. Widget state that a check
    // relies on must therefore be set again below or by the decoder itself.
    static Screen screen;
    const uint8_t a = data[0], b = data[1], c = data[2];
    // The explicit length keeps embedded zero bytes, and Latin-1 maps each byte to one character,
    // so payload positions equal input positions.
    const QString payload = QString::fromLatin1(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    fuzz::StubPlatform p(36000);
    MainState st;
    const int family = (a >> 3) & 15;
    st.mstrDeviceProtocolType = QLatin1String(kFamilies[family]);
    st.F_subDeviceProtocolType = QLatin1String(kSubTypes[family]);
    st.F_blnAsymmetric_TxOnly = a & 0x80;
    st.RxFreqBand = kBands[b & 15];
    st.F_blnLBandJUVSelected = b & 0x10;
    st.mbIsKukwfNotVek95 = b & 0x20;
    st.gKukwfModelValid = b & 0x80;
    st.mstrDriverModel = QStringLiteral("HXT7954xxx");
    st.Dest_Address_ID = QStringLiteral("001");
    // Carries both marks, one in lower case, so case 6 passes only if the decoder drops the wrong
    // mark whatever its case.
    st.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW895 KU-KWF (ext) (Std)");
    // Shares bit 0 with the plan number, so odd plans always come with valid lists and even ones
    // without.
    st.mbFreqListsValid = c & 1;
    setPlan(st, c & 15);

    UnitScreenPanel& u = screen.unit;
    ConfigurePanel& cfg = screen.cfg;
    u.cmdRxFreq->setText(b & 0x40 ? QStringLiteral("Set") : QStringLiteral("Freq"));
    // Marker text: case 0 detects a write to the receive field by its absence.
    u.txtbxRxFreq->setText(QStringLiteral("before"));
    u.cmbTxFreqSet->clear();
    u.cmbTxFreqSet->addItems(kLists[(c >> 4) & 7]);
    u.cmbRxFreqSet->clear();
    // Bit 7 moves the receive list three places from the transmit one; otherwise both are the
    // same. For c = 0x90, transmit takes list 1 and receive (9 + 3) & 7 = 4.
    u.cmbRxFreqSet->addItems(kLists[((c >> 4) + (c >> 7) * 3) & 7]);
    // Undoes the format left by an earlier input, so the plain-text checks prove that this decode
    // set it.
    for (QLabel* l : {cfg.lblModelType, cfg.labserial}) l->setTextFormat(Qt::AutoText);

    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    ctx.unit = &u;
    ctx.configure = &cfg;
    int txBuilds = 0, rxBuilds = 0;
    // The builders only count their calls, which leaves the pick lists as filled above.
    const FreqListBuilders lists{[&](Context&) { ++txBuilds; }, [&](Context&) { ++rxBuilds; }};

    const MainState before = st;
    try {
        switch (a & 7) {
        case 0: {
            Decode_FreqBytes(ctx, payload);
            const QString& type = st.mstrDeviceProtocolType;
            const bool rxRule = type == QLatin1String("KUKWF") || type == QLatin1String("FCKWF") ||
                                type == QLatin1String("GOF") || type == QLatin1String("JUV") || type == QLatin1String("ECKWF");
            if (!rxRule && u.txtbxRxFreq->text() != QLatin1String("before")) std::abort();
            break;
        }
        case 1:
            Decode_Model(ctx, payload);
            if (!plain(cfg.lblModelType) || VarText(st.F_strConfig_DeviceModel_Type).size() > 14) std::abort();
            break;
        case 2:
            Decode_Serial(ctx, payload);
            if (!plain(cfg.labserial) || st.F_strSerialNum.size() > 7 + 14) std::abort();
            break;
        case 3: {
            int calls = 0;
            Decode_ModelSerial(ctx, payload, [&](Context&, const QString& model, const QString& old) {
                ++calls;
                if (!model.startsWith(QLatin1String("HXT795")) || model.size() > 13 || old.trimmed().isEmpty()) std::abort();
            });
            // The model callback must run exactly once for BUC and not at all for other families.
            if (calls != (st.mstrDeviceProtocolType == QLatin1String("BUC") ? 1 : 0)) std::abort();
            if (!st.F_strSerialNum.startsWith(QLatin1String("Serial : ")) || st.F_strSerialNum.size() > 9 + 6) std::abort();
            if (!plain(cfg.labserial)) std::abort();
            break;
        }
        case 4:
            Decode_KUKWFModelNumber(ctx, payload);
            // Reads the flag after the decode, since the decoder may have changed it.
            if (st.gKukwfModelValid) {
                if (!plain(cfg.lblModelType) || cfg.lblModelType->isHidden() || !st.F_intODUPowerRating.startsWith(QLatin1String("Power:")))
                    std::abort();
            } else if (VarText(st.F_strConfig_DeviceModel_Type) != VarText(before.F_strConfig_DeviceModel_Type) ||
                       !cfg.lblModelType->isHidden()) {
                std::abort();  // a model that names no transceiver changes nothing but hides it
            }
            break;
        case 5:
            Decode_KUKWFSerialNumber(ctx, payload);
            // Uses the flag from before the call, unlike case 4: without a valid model the serial
            // must stay unchanged and its label hidden.
            if (!before.gKukwfModelValid && (st.F_strSerialNum != before.F_strSerialNum || !cfg.labserial->isHidden()))
                std::abort();
            break;
        case 6: {
            Decode_ExtKuBandBytes(ctx, payload, lists);
            if (txBuilds > 1 || rxBuilds > 0) std::abort();
            if (st.mstrDeviceProtocolType == QLatin1String("KUKWF") && st.mbIsKukwfNotVek95) {
                // A payload with no readable hex byte there counts as 0, so the standard plan is
                // expected: "(Std)" and 13950.
                const bool ext = HexByteAt(payload, 3).value_or(0) & 1;
                const QString& d = st.F_strConfig_DeviceModel_Desc;
                if (d.contains(QLatin1String(ext ? "(Std)" : "(Ext)"), Qt::CaseInsensitive)) std::abort();
                if (!d.contains(QLatin1String(ext ? "(Ext)" : "(Std)"), Qt::CaseInsensitive)) std::abort();
                // An empty result also differs from the number, so a value that is not numeric
                // fails here too.
                if (VarNumber(st.TxFreq_ForChannlZero) != (ext ? 13700.0 : 13950.0)) std::abort();
            }
            break;
        }
        case 7: {
            Decode_FixedParameters(ctx, payload, lists);
            if (txBuilds > 1 || rxBuilds > 1) std::abort();
            // setPlan leaves this count alone, so 4 marks an accepted reply. Any other value means
            // refusal, where the start frequencies must equal the copy and neither builder may
            // have run.
            if (VarNumber(st.NumOf_RxFreqband) == 4.0) {
                for (size_t k = 1; k <= 4; ++k) {
                    const auto start = VarNumber(st.F_varRx_Freq_Start[k]);
                    if (!start || *start < 1 || *start > 9999 || st.F_varRx_Freq_Start[k] != st.F_varRx_Freq_Start[1] ||
                        st.F_varRx_Freq_Stop[k] != st.F_varRx_Freq_Stop[1] || st.RxFreq_ForChannlZero[k] != st.F_varRx_Freq_Start[1])
                        std::abort();
                }
            } else if (st.F_varTx_Freq_Start != before.F_varTx_Freq_Start || txBuilds || rxBuilds ||
                       st.F_varRx_Freq_Start != before.F_varRx_Freq_Start) {
                std::abort();  // refused: nothing moves
            }
            break;
        }
        }
    } catch (...) {
        // Turns any escaping exception into a failure tied to this input.
        std::abort();
    }
    return 0;
}
