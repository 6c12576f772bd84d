#pragma once
// What the two SSPA simulator windows share: the device-ID box and its handlers, the "Close"
// button, the load (the main window's icon, a fixed-border child of the frame window, centred)
// and the check-box helpers. Each window plays one SSPA with a model it owns, whose command
// table is reversed, and answers host frames through the program's one Aux codec.

#include "core/widgets/Designer.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QMdiSubWindow;

namespace vmc {

struct Context;
class clsAuxDevice;
class clsAuxProtocol;

class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    bool OnScreen = false;

    // The device's ID (`dev.SetID`, above 998 becomes 0) and the number in the ID box; the
    // model's `id` text stays.
    void SetID(int16_t id);
    void ShowInfo() {}
    void cmdClose_Click();
    // Enter (13) moves the focus on.
    void txtID_KeyPress(int KeyAscii);
    // The box's number becomes the model's `id` and the device's ID; a text that is no number
    // leaves both and shows the ID again.
    void txtID_LostFocus();

    QLineEdit* txtID = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    // The window named `name` with its caption, its outer size in twips (the frame window's
    // child) and the size of the part inside the border.
    SimulatorWindow(Context& ctx, const char* name, const QString& caption, int outerWidth, int outerHeight);
    // The shared part of Form_Load.
    void loadWindow();
    // The model's device description and its `id` text; null before there is a model.
    virtual clsAuxDevice* device() = 0;
    virtual QString* modelId() = 0;
    // txtID and cmdClose at their places, with their handlers.
    void makeIdBox(const TwipRect& r);
    void makeCloseButton(const TwipRect& r);

    // A caption, left- or right-aligned; a sign list of ">", "=", "<", pick-only unless typed.
    static QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, const TwipRect& r,
                             bool right = false);
    static QComboBox* MakeSignList(QWidget* parent, const char* name, const TwipRect& r, bool typed = false);

    static void SetCheck(QCheckBox* box, bool on);
    static bool GetCheck(const QCheckBox* box);
    // Status bits from the controls: 1 for a box left clear (an alarm box unticked), 1 for a button on.
    static int ClearBit(const QCheckBox* box);
    static int OnBit(const QAbstractButton* button);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Context& ctx_;
    clsAuxProtocol* mobjProtocol = nullptr;

private:
    QWidget* outer();
    int outerWidth_;
    int outerHeight_;
    QMdiSubWindow* sub_ = nullptr;
};

}  // namespace vmc
