#pragma once
// TEMPORARY stand-in for the configuration dialog: loaded hidden at start-up as the program
// expects, holding the real controls and members that the model rules read and write, and
// opened by the Setup and Help commands. The dialog itself (tabs, panels, apply steps, login) is
// built later.

#include "panels/ConfigurePanel.h"

#include <QWidget>

class QCheckBox;

namespace vmc {

struct Context;

class frmConfigure : public QWidget, public ConfigurePanel {
    Q_OBJECT
public:
    explicit frmConfigure(Context& ctx, QWidget* parent = nullptr);
    ~frmConfigure() override;
    void Form_Load();
    void ShowConfig();
    void ShowDeviceInfo();

    // RTS handling of the serial line: each box writes its setting at once when clicked.
    void chkUseRTS_Click();
    void chkInvertRTSBetwKwfRcu_Click();
    void chkToggleRTSEnBetwnTxRx_Click();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // The three RTS boxes ticked as their settings are.
    void showRtsSettings();
    // The box's setting follows the box when the maintenance level is in force; otherwise the
    // box shows the setting again.
    void writeAtOnce(QCheckBox* box, bool& setting);
    Context& ctx_;
};

}  // namespace vmc
