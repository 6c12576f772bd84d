// Random frames through the codec's receive check and into both simulator windows' Reply, with
// the shipped AUXPROTOCOL.CFG and SSPA descriptions. The cut text is part of the input; the
// windows show nothing and answer nothing, or one frame the codec takes back whole, from their
// device's address to the host's.
//
// Input: byte 0 bit 0 set wraps the text up to the first LF as the body of a frame ("G", body,
// its checksum, CR), so that the commands are reached; the lines after it go, in turn, into the
// windows' number boxes before the frame is answered.
#include "core/Context.h"
#include "core/MainState.h"
#include "fileplatform.h"
#include "simulator/clsAuxProtocol.h"
#include "simulator/frmOduSSPASimulator.h"
#include "simulator/frmSSPASimulator.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace vmc;

namespace {

struct Rig {
    Rig() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_auxframe";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        for (const char* f : {"AUXPROTOCOL.CFG", "DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
            if (!QFile::copy(QStringLiteral(VMC_DATA_DIR "/") + QLatin1String(f), p.programFile(QLatin1String(f))))
                std::abort();
        codec = std::make_unique<clsAuxProtocol>(p);
        ctx.platform = &p;
        ctx.st = &st;
        ctx.gProtocol = codec.get();
        indoor = std::make_unique<frmSSPASimulator>(ctx);
        outdoor = std::make_unique<frmOduSSPASimulator>(ctx);
        indoor->Form_Load();
        outdoor->Form_Load();
        for (QWidget* w : {static_cast<QWidget*>(indoor.get()), static_cast<QWidget*>(outdoor.get())})
            for (QLineEdit* box : w->findChildren<QLineEdit*>())
                if (box != indoor->txtID && box != outdoor->txtID) boxes.push_back(box);
        if (p.boxes != 0) std::abort();
    }
    std::unique_ptr<QApplication> app;
    fuzz::FuzzPlatform p;
    MainState st;
    Context ctx;
    std::unique_ptr<clsAuxProtocol> codec;
    std::unique_ptr<frmSSPASimulator> indoor;
    std::unique_ptr<frmOduSSPASimulator> outdoor;
    std::vector<QLineEdit*> boxes;
};

QByteArray Framed(const QByteArray& body) {
    int sum = 0;
    for (char c : body) sum += static_cast<uint8_t>(c);
    return "G" + body + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + "\r";
}

void CheckAnswer(clsAuxProtocol& codec, const QByteArray& answer, int16_t from) {
    if (answer.isEmpty()) return;
    QByteArray copy = answer;
    if (codec.ProcessRxMsg(copy) != 0 || copy != answer) std::abort();
    if (codec.srcAddr != from || codec.DstAddr != 999) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static Rig rig;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const qsizetype lf = input.indexOf('\n');
    const QByteArray text = lf < 0 ? input : input.left(lf);
    const QByteArray frame = (data[0] & 1) ? Framed(text) : text;

    QByteArray cut = frame;
    const int32_t r = rig.codec->ProcessRxMsg(cut);
    if (r < 0 || r > 4 || !frame.contains(cut)) std::abort();

    rig.indoor->Initialize();
    rig.outdoor->Initialize();
    rig.indoor->SetID(801);
    rig.outdoor->SetID(802);
    if (lf >= 0) {
        size_t k = data[0] >> 1;
        for (const QByteArray& line : input.mid(lf + 1).split('\n'))
            rig.boxes[k++ % rig.boxes.size()]->setText(QString::fromLatin1(line));
    }
    const QByteArray a = rig.indoor->Reply(frame, "999");
    const QByteArray b = rig.outdoor->Reply(frame, "999");
    CheckAnswer(*rig.codec, a, 801);
    CheckAnswer(*rig.codec, b, 802);
    if (rig.p.boxes != 0) std::abort();
    return 0;
}
