#pragma once
// "SSPA Configuration": two alarm thresholds of an indoor SSPA, its two alarm masks, its lamp
// test, its default thresholds and its alarm history. The window never touches the line: each
// request is a signal that the main window's relay answers, and a set command's payload is left
// in the model's SetData first. What the SSPA reads back arrives through the model's Update.

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmc {

struct Context;
class clsSSPA;

class frmSSPAConfig : public QWidget {
    Q_OBJECT
public:
    // Threshold rows: the row is also the number its set command carries. Only these two are
    // shown and used; the other eight are defined for the SSPA's full table.
    static constexpr int kRows = 10;
    static constexpr int kShownRows[] = {3, 4};

    static QString Caption() { return QStringLiteral("SSPA Configuration"); }

    explicit frmSSPAConfig(Context& ctx, QWidget* parent = nullptr);
    ~frmSSPAConfig() override;

    bool OnScreen = false;  // from the load until the window is closed

    // Attaches the model (its Update reaches the window from now on) and loads the limits of
    // the shown rows from its device description.
    void SetSSPA(clsSSPA* obj);
    clsSSPA* SSPA() const { return mobjSSPA; }
    void ShowInfo();    // asks for the thresholds; refreshes the history button and the masks
    void ShowThresh();  // both boxes of the shown rows from the model

    // Loads the window when it is not (the main window's icon, centred, in the frame window),
    // shows it and brings it to the front.
    void Show();
    // What closing does: the window goes and its controls are back at their design values;
    // the members stay.
    void Form_Unload();

    // Operator handlers, named as the controls' events.
    void txtNewValue_KeyPress(int row, int KeyAscii);
    void cmdSetThresh_Click(int row);
    void chkMaskAlarm_MouseDown(int index);
    void chkMaskAlarm_Click(int index);
    void cmdLampTest_Click() { emit LampTest(); }
    void cmdSetDefaultThresh_Click() { emit SetToDefaultThresh(); }
    void cmdClearAlarmHist_Click() { emit ClearAlarmHistory(); }
    void cmdCancel_Click();

    // The new value of a row checked against its limits; the range message when it is outside.
    bool ValidateNewValue(int row);

    // Controls
    QGroupBox* fraThresh = nullptr;
    std::array<QLabel*, kRows> lblThresh{};
    std::array<QLineEdit*, kRows> txtCurValue{};
    std::array<QLineEdit*, kRows> txtNewValue{};
    std::array<QPushButton*, kRows> cmdSetThresh{};
    QPushButton* cmdSetDefaultThresh = nullptr;
    QGroupBox* fraMaskAlarm = nullptr;
    std::array<QCheckBox*, 2> chkMaskAlarm{};  // "RF Out Power Alarm", "Fan Alarm"
    QPushButton* cmdLampTest = nullptr;
    QPushButton* cmdClearAlarmHist = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The accepted range of a row (for tests and the range message).
    float lowLimit(int row) const { return mnThreshLimit[row][0]; }
    float highLimit(int row) const { return mnThreshLimit[row][1]; }

signals:
    void SetThreshValues(const QString& newValue);
    void SetAlarmMask(const QString& newValue);
    void GetThreshValues();
    void LampTest();
    void SetToDefaultThresh();
    void ClearAlarmHistory();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void makeControls();
    void Form_Load();
    void resetControls();
    void mobjSSPA_Update(const QString& cmdName);
    void loadLimits();
    void showAlarmState();  // ShowInfo's refresh of the history button and the mask boxes
    void readThresholds();  // the shown rows' values from the model
    QWidget* outer();

    Context& ctx_;
    // The frame window's child holding this window, made at the first load: after the main
    // window's own, so that the frame's teardown ends the main window (which owns this one)
    // before it reaches this child.
    QPointer<QMdiSubWindow> sub_;
    clsSSPA* mobjSSPA = nullptr;
    std::array<float, kRows> mnThreshValue{};
    std::array<QString, kRows> mstrThreshDescr{};
    std::array<std::array<float, 2>, kRows> mnThreshLimit{};
    bool mbThreshChanged = false;
    bool mbMaskClickByUser = false;
};

}  // namespace vmc
