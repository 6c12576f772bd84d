#pragma once
// TEMPORARY stand-in for the configuration dialog: loaded hidden at start-up as the program
// expects; the dialog itself is built later.

#include <QWidget>

namespace vmc {

struct Context;

class frmConfigure : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigure(Context& ctx, QWidget* parent = nullptr);
    void Form_Load();

private:
    Context& ctx_;
};

}  // namespace vmc
