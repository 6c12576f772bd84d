// vmc-unitsim: plays a unit (with its booster and an RCU if asked) on a pty that a program
// folder's COMN link points to, with faults chosen on the command line, until it is told to
// stop. Used by the soak test; handy by hand too:
//
//   vmc-unitsim --folder build/bin --family KUKWF --address 001 --random-faults 3-8
//
// Options:
//   --folder DIR            program folder for the COMN link (required)
//   --port N                the link's number, COM1 by default
//   --family NAME           device family, "KUKWF" by default; "CKWF" takes a letter address
//   --address A             the unit's address, "001" by default
//   --booster, --rcu        also play the unit's booster, an RCU
//   --indoor-sspa           the booster is an indoor rack SSPA
//   --sspa indoor|outdoor   the booster is an SSPA simulator window (an indoor or an outdoor
//                           SSPA) that answers every booster frame from its controls; the
//                           folder must hold AUXPROTOCOL.CFG and the SSPA's description
//   --show                  with --sspa: show the windows, so their controls can be changed
//   --unit-b A              also play the pair's Unit B at that address (and its booster)
//   --fault NAME[:N]        spoil the next N answers (all of them without N); names: silent,
//                           late, checksum, code, address, noise, truncated, burst, vanish,
//                           unplug (the pty closed, the link left pointing at nothing until a
//                           new pty is plugged in and the link repointed at it)
//   --random-faults MIN-MAX a fault after every MIN to MAX answers
//   --faults a,b,...        the kinds random mode chooses from (all by default)
//   --data CODE=HEX         reply data for a code, in place of the healthy default: a unit's
//                           or booster's payload as it goes on the line (AS=00000000007C803228,
//                           BS=0080, RD4B670=...); S=the CKWF status's seven bytes in hex;
//                           H=the RCU's whole reply in hex (the booster's codes go to the booster)
//   --toggle CODE=HEX,HEX:S the reply data for a code (as --data) changes between the two
//                           every S seconds, starting with the first: an alarm that comes and
//                           goes; the stats count the changes ("toggles")
//   --vanish-seconds S      how long a vanished device stays away (3)
//   --unplug-seconds S,...  how long an unplugged device stays away, taken in turn (0.5,10)
//   --late-seconds S        how late a late answer comes (1.7)
//   --seconds S             stop after S seconds (otherwise at SIGTERM or SIGINT)
//   --seed N                random seed
//   --stats FILE            rewritten every second with the counts, "key=value" lines
//   --log FILE              one line per request and what it got
#include "core/Context.h"
#include "platform/QtPlatform.h"
#include "simulator/clsAuxProtocol.h"
#include "simulator/frmOduSSPASimulator.h"
#include "simulator/frmSSPASimulator.h"
#include "support/PtyUnitLine.h"
#include "support/SspaPeer.h"
#include "support/UnitSimulator.h"

#include <QApplication>
#include <QDir>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace vmc::test;

namespace {

volatile std::sig_atomic_t gStop = 0;
void onSignal(int) { gStop = 1; }

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr, "vmc-unitsim: %s (see the head of tests/tools/unitsim.cpp)\n", why);
    std::exit(2);
}

struct Args {
    QString folder;
    int port = 1;
    UnitSimulator::Options sim;
    std::optional<Fault> fault;
    int faultTimes = -1;
    int minGap = -1, maxGap = -1;
    std::vector<Fault> kinds{kEveryPtyFault.begin(), kEveryPtyFault.end()};
    std::vector<std::pair<QByteArray, QByteArray>> data;  // code, data as given
    struct Toggle {
        QByteArray code, first, second;
        double seconds = 0;
    };
    std::optional<Toggle> toggle;
    std::optional<SspaKind> sspa;
    bool show = false;
    double seconds = -1;
    QString stats;
    QString log;
};

double number(const char* text, const char* what) {
    bool ok = false;
    const double v = QByteArray(text).toDouble(&ok);
    if (!ok || v < 0) usage(what);
    return v;
}

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const QByteArray opt = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) usage("an option lacks its value");
            return argv[++i];
        };
        if (opt == "--folder") a.folder = QString::fromLocal8Bit(value());
        else if (opt == "--port") a.port = int(number(value(), "bad --port"));
        else if (opt == "--family") a.sim.family = QString::fromLatin1(value());
        else if (opt == "--address") a.sim.address = value();
        else if (opt == "--booster") a.sim.booster = true;
        else if (opt == "--rcu") a.sim.rcu = true;
        else if (opt == "--indoor-sspa") a.sim.indoorSSPA = true;
        else if (opt == "--sspa") {
            const QByteArray kind = value();
            if (kind == "indoor") a.sspa = SspaKind::Indoor;
            else if (kind == "outdoor") a.sspa = SspaKind::Outdoor;
            else usage("--sspa wants indoor or outdoor");
            a.sim.booster = true;
            a.sim.indoorSSPA = kind == "indoor";
        }
        else if (opt == "--show") a.show = true;
        else if (opt == "--data") {
            const QByteArray v = value();
            const qsizetype eq = v.indexOf('=');
            if (eq < 1) usage("--data wants CODE=HEX");
            const QByteArray hex = v.mid(eq + 1);
            if (hex.size() % 2 != 0 || QByteArray::fromHex(hex).toHex() != hex.toLower()) usage("--data: not hex");
            a.data.emplace_back(v.left(eq), hex);
        }
        else if (opt == "--toggle") {
            const QByteArray v = value();
            const qsizetype eq = v.indexOf('='), comma = v.indexOf(','), colon = v.lastIndexOf(':');
            if (eq < 1 || comma < eq || colon < comma) usage("--toggle wants CODE=HEX,HEX:SECONDS");
            Args::Toggle t{v.left(eq), v.mid(eq + 1, comma - eq - 1), v.mid(comma + 1, colon - comma - 1),
                           number(v.mid(colon + 1).constData(), "bad --toggle seconds")};
            for (const QByteArray& hex : {t.first, t.second})
                if (hex.size() % 2 != 0 || QByteArray::fromHex(hex).toHex() != hex.toLower()) usage("--toggle: not hex");
            if (t.seconds <= 0) usage("bad --toggle seconds");
            a.toggle = t;
        }
        else if (opt == "--unit-b") a.sim.unitB = value();
        else if (opt == "--vanish-seconds") a.sim.vanishSeconds = number(value(), "bad --vanish-seconds");
        else if (opt == "--unplug-seconds") {
            a.sim.unplugSeconds.clear();
            for (const QByteArray& n : QByteArray(value()).split(','))
                a.sim.unplugSeconds.push_back(number(n.constData(), "bad --unplug-seconds"));
        }
        else if (opt == "--late-seconds") a.sim.lateDelay = number(value(), "bad --late-seconds");
        else if (opt == "--seconds") a.seconds = number(value(), "bad --seconds");
        else if (opt == "--seed") a.sim.seed = uint32_t(number(value(), "bad --seed"));
        else if (opt == "--stats") a.stats = QString::fromLocal8Bit(value());
        else if (opt == "--log") a.log = QString::fromLocal8Bit(value());
        else if (opt == "--fault") {
            const QList<QByteArray> parts = QByteArray(value()).split(':');
            a.fault = FaultFromName(parts[0]);
            if (!a.fault || *a.fault == Fault::None) usage("unknown fault");
            if (parts.size() > 1) a.faultTimes = int(number(parts[1].constData(), "bad fault count"));
        } else if (opt == "--random-faults") {
            const QList<QByteArray> parts = QByteArray(value()).split('-');
            if (parts.size() != 2) usage("--random-faults wants MIN-MAX");
            a.minGap = int(number(parts[0].constData(), "bad gap"));
            a.maxGap = int(number(parts[1].constData(), "bad gap"));
        } else if (opt == "--faults") {
            a.kinds.clear();
            for (const QByteArray& n : QByteArray(value()).split(',')) {
                const auto f = FaultFromName(n);
                if (!f || *f == Fault::None) usage("unknown fault");
                a.kinds.push_back(*f);
            }
        } else {
            usage("unknown option");
        }
    }
    if (a.folder.isEmpty()) usage("--folder is required");
    if (a.show && !a.sspa) usage("--show goes with --sspa");
    if (a.sspa) {
        // Checked here: a file missing at the window's load would wait on a message box.
        const char* description = *a.sspa == SspaKind::Indoor ? "DEVIDUSSPA.CFG" : "DEVODUSSPA.CFG";
        for (const char* name : {"AUXPROTOCOL.CFG", description})
            if (!QDir(a.folder).exists(QLatin1String(name)))
                usage("--sspa: the folder lacks AUXPROTOCOL.CFG or the SSPA's description");
    }
    return a;
}

// Reply data given in hex as it goes to the simulator: bytes for the CKWF status and the RCU.
void setHexData(UnitSimulator& sim, const QByteArray& code, const QByteArray& hex) {
    const Device d = UnitSimulator::DeviceOfCode(code);
    const bool bytes = code == "S" || d == Device::Rcu;
    sim.setData(d, code, bytes ? QByteArray::fromHex(hex) : hex);
}

QByteArray statsText(const UnitSimulator& sim, const PtyUnitLine& line, double sinceRequest, int toggles) {
    const auto& s = sim.stats();
    QByteArray out;
    auto put = [&](const char* key, double v) { out += QByteArray(key) + '=' + QByteArray::number(v) + '\n'; };
    put("seconds", line.seconds());
    put("requests", double(s.requests));
    put("answered", double(s.answered));
    put("clean", double(s.clean));
    put("faults", double(s.faults));
    for (Fault f : kEveryPtyFault) put((QByteArray("fault_") + FaultName(f)).constData(), double(s.byKind[int(f)]));
    put("unaddressed", double(s.unaddressed));
    put("while_away", double(s.whileAway));
    put("accepted", double(s.accepted));
    put("recoveries", double(s.recoveries));
    put("recovered_faults", double(s.recoveredFaults));
    put("outstanding", double(s.outstanding));
    put("longest_recovery", s.longestRecovery);
    put("renewals", line.renewals());
    put("replugs", line.replugs());
    put("since_last_request", sinceRequest);
    put("toggles", toggles);
    return out;
}

}  // namespace

// The windows of --sspa and what they need: the widgets' application, a platform on the folder,
// the codec.
struct SspaWindows {
    SspaWindows(int& argc, char** argv, const Args& a, UnitSimulator& sim) {
        if (!a.show && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        platform = std::make_unique<vmc::QtPlatform>(a.folder);
        protocol = std::make_unique<vmc::clsAuxProtocol>(*platform);
        ctx.platform = platform.get();
        ctx.gProtocol = protocol.get();
        peer = std::make_unique<SspaPeer>(ctx, sim, *a.sspa);
        if (a.show)
            for (int unit = 0; unit < 2; ++unit) {
                if (QWidget* w = peer->indoor(unit)) w->show();
                if (QWidget* w = peer->outdoor(unit)) w->show();
            }
    }
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vmc::QtPlatform> platform;
    std::unique_ptr<vmc::clsAuxProtocol> protocol;
    vmc::Context ctx;
    std::unique_ptr<SspaPeer> peer;
};

int main(int argc, char** argv) {
    const Args a = parse(argc, argv);
    UnitSimulator sim(a.sim);
    std::unique_ptr<SspaWindows> windows;
    if (a.sspa) windows = std::make_unique<SspaWindows>(argc, argv, a, sim);
    if (a.fault) {
        if (a.faultTimes < 0) sim.setFaultForEver(*a.fault);
        else sim.queueFault(*a.fault, a.faultTimes);
    }
    if (a.minGap >= 0) sim.setRandomFaults(a.minGap, a.maxGap, a.kinds);
    for (const auto& [code, hex] : a.data) setHexData(sim, code, hex);
    if (a.toggle) setHexData(sim, a.toggle->code, a.toggle->first);
    int toggles = 0;

    PtyUnitLine line(sim, a.folder, a.port);
    if (!line.ok()) {
        std::fprintf(stderr, "vmc-unitsim: cannot open a pty or make the COM%d link in %s\n", a.port,
                     qPrintable(a.folder));
        return 1;
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::printf("vmc-unitsim: %s at %s on %s (COM%d)\n", qPrintable(a.sim.family), a.sim.address.constData(),
                qPrintable(line.slavePath()), a.port);
    std::fflush(stdout);

    QFile log(a.log);
    if (!a.log.isEmpty() && !log.open(QIODevice::WriteOnly | QIODevice::Append)) usage("cannot write --log");
    size_t logged = 0;
    int64_t lastRequests = 0;
    double lastRequestAt = 0, lastStats = -1;
    while (!gStop && (a.seconds < 0 || line.seconds() < a.seconds)) {
        line.step(0.05);
        if (windows) QApplication::processEvents();
        const double now = line.seconds();
        if (a.toggle && now >= a.toggle->seconds * (toggles + 1)) {
            ++toggles;
            setHexData(sim, a.toggle->code, toggles % 2 ? a.toggle->second : a.toggle->first);
        }
        if (sim.stats().requests != lastRequests) {
            lastRequests = sim.stats().requests;
            lastRequestAt = now;
        }
        if (log.isOpen()) {
            for (; logged < sim.requests().size(); ++logged) {
                const Request& r = sim.requests()[logged];
                QByteArray text = r.text;
                text.replace('\r', "<CR>");
                log.write(QByteArray::number(now, 'f', 3) + ' ' + text + '\n');
            }
            log.flush();
        }
        if (!a.stats.isEmpty() && now - lastStats >= 1) {
            lastStats = now;
            QSaveFile f(a.stats);
            if (f.open(QIODevice::WriteOnly)) {
                f.write(statsText(sim, line, now - lastRequestAt, toggles));
                f.commit();
            }
        }
    }
    const QByteArray final = statsText(sim, line, line.seconds() - lastRequestAt, toggles);
    if (!a.stats.isEmpty()) {
        QSaveFile f(a.stats);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(final);
            f.commit();
        }
    }
    std::fwrite(final.constData(), 1, size_t(final.size()), stdout);
    return 0;
}
