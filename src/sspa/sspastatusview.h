#pragma once
// What the indoor and outdoor SSPA status windows share: their place in the frame window, the
// lamps and state labels, the identity, firmware and count texts, and the one failure they
// report.

#include "core/widgets/Designer.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QGroupBox;
class QLabel;
class QWidget;

namespace vmc {

struct Context;
class clsAuxDevice;
class Shape;

// A status window's outer frame: a fixed-border child of the frame window (a top-level window
// where there is no frame), sized in twips with its border.
class SspaWindowFrame {
public:
    SspaWindowFrame(QWidget* window, int outerWidth, int outerHeight);
    // The frame's child window would stay behind empty.
    ~SspaWindowFrame();
    SspaWindowFrame(const SspaWindowFrame&) = delete;
    SspaWindowFrame& operator=(const SspaWindowFrame&) = delete;
    // Form_Load's part: the main window's icon, the frame child, centred.
    void load(Context* ctx);
    // Showing or hiding the window shows or hides its frame child with it.
    void follow(bool visible);
    QMdiSubWindow* sub() const { return sub_; }

private:
    QWidget* window_;
    int outerWidth_;
    int outerHeight_;
    QPointer<QMdiSubWindow> sub_;
};

// The design's controls: a frame with its caption in bold, a label (plain text always: what it
// shows may come from the SSPA), a round lamp filled green.
QGroupBox* MakeStatusFrame(QWidget* parent, const char* name, const char* caption, const TwipRect& r);
QLabel* MakeStatusLabel(QWidget* parent, const char* name, const QString& caption, const TwipRect& r,
                        bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
Shape* MakeLamp(QWidget* parent, const char* name, const TwipRect& r);

// The "Device Information" frame both status windows open with.
struct IdentityLabels {
    QLabel* partNo;
    QLabel* serialNo;
    QLabel* firmwareVer;
    QLabel* id;
};
IdentityLabels MakeDeviceInfoFrame(QWidget* parent);

// Green without the alarm; red for a major alarm, yellow for a minor one.
void SetLed(Shape* lamp, bool alarm, bool major);
// "ON" in green or "OFF" in red (yellow when off is no alarm), on black.
void ShowOnOffState(QLabel* label, bool isOn, bool offIsAlarm);
// "ON" in red (yellow when muting is no alarm) or "OFF" in green, on black.
void ShowMuteState(QLabel* label, bool isMuted, bool onIsAlarm);
void ShowText(QLabel* label, const QString& text, int32_t colour);

// The first character, " . ", then the second and third: "123" gives "1 . 23", "3" gives "3 . ".
QString FirmwareText(const QString& version);
// "1 time", "2 times"; blank for none.
QString AlarmCountText(int count);

// Whether the command has been answered once; empty when the description has no such command.
std::optional<bool> CommandRunOnce(const clsAuxDevice& dev, const char* name);

// One identity value of a status window: its command, the request, the display.
struct IdentityStep {
    const char* command;
    std::function<void()> ask;
    std::function<void()> show;
};
// Shows each identity value the SSPA has answered once and asks for the others, in order. The
// answer (and the operator closing the window) can arrive inside a request, so `device` is asked
// again before each step: null when the window is closed or has no model. A description without
// one of the commands is reported once and ends it.
void ShowOrAskIdentity(Context* ctx, const char* where, const std::function<const clsAuxDevice*()>& device,
                       std::initializer_list<IdentityStep> steps);

// "Error[<where>]: " and the reason, in a box with OK and the program's title; nothing while
// an exchange is on the line, which no box may hold up.
void ReportWindowError(Context* ctx, const char* where, const QString& why);

}  // namespace vmc
