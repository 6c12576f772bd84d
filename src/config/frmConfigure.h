#pragma once
// TEMPORARY stand-in for the configuration dialog: loaded hidden at start-up as the program
// expects, and opened empty by the Setup and Help commands; the dialog itself is built later.

#include <QWidget>

namespace vmc {

struct Context;

class frmConfigure : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigure(Context& ctx, QWidget* parent = nullptr);
    void Form_Load();
    void ShowConfig();
    void ShowDeviceInfo();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    Context& ctx_;
};

}  // namespace vmc
