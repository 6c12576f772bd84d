#pragma once
// The traffic monitor "Debug Screen": in debug mode every transmission, reply and failure of the
// transceiver as one line of a scrolling text.

#include <QString>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace vmc {

struct Context;

// The hex dump of a reply: its length minus 13 (the frame's fixed characters), "=", then each
// character's byte as two upper-case hex digits, one blank between neighbours.
QString GetHexMsg(const QString& msg);

class frmDebug : public QWidget {
    Q_OBJECT
public:
    // Texts above this many characters lose their oldest kTrimChars before the next line.
    static constexpr int kMaxChars = 12000;
    static constexpr int kTrimChars = 4096;

    explicit frmDebug(Context& ctx, QWidget* parent = nullptr);
    ~frmDebug() override;

    // The left third of the frame window's client area, its whole height.
    void Form_Load(const QSize& frameClient);
    // Appends one line (CR LF added) and shows the newest text; nothing outside debug mode.
    void ShowInfo(const QString& data);
    // The traffic text as the lines were appended, CR LF included.
    const QString& text() const { return text_; }

    void chkPause_Click();
    void chkHex_Click();
    void cmdClear_Click();

    bool OnScreen = false;  // shown: lines are accepted
    bool Pause = false;     // the "Pause" box: no lines are accepted
    bool HexMsg = false;    // the "Hex Msg" box: replies are followed by their hex dump

    QCheckBox* chkPause = nullptr;
    QCheckBox* chkHex = nullptr;
    QPushButton* cmdClear = nullptr;
    QPlainTextEdit* txtTerm = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Unload();
    Context& ctx_;
    QString text_;
};

// The main window's line sink for the transceiver: passes a line on only in debug mode, while
// the monitor is on screen and not paused; other lines are dropped.
void TraceToDebugScreen(Context& ctx, const QString& line);
// The monitor's "Hex Msg" switch; off while no monitor is loaded.
bool DebugHexMsg(const Context& ctx);

// "&Show Debug Screen": loads the monitor in the frame window when it is not loaded, marks it
// on screen and shows it; nothing outside debug mode. Returns the monitor (or null).
frmDebug* ShowDebugScreen(Context& ctx);
// Unloads a loaded monitor (logout); its traffic text is lost.
void UnloadDebugScreen(Context& ctx);

}  // namespace vmc
