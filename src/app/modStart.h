#pragma once
// The program's entry routine and the objects that live for the whole run.

#include <memory>

namespace vmc {

class Platform;
class clsAuxProtocol;
class frmPicture;
class frmConfigure;
class frmMDI;
class frmMain;

class modStart {
public:
    explicit modStart(Platform& p);
    ~modStart();
    void Main();

    clsAuxProtocol* gProtocol() const { return gProtocol_.get(); }
    frmPicture* picture() const { return picture_.get(); }
    frmConfigure* configure() const { return configure_.get(); }
    frmMDI* mdi() const { return mdi_.get(); }
    frmMain* main() const { return main_; }

private:
    Platform& p_;
    std::unique_ptr<clsAuxProtocol> gProtocol_;
    std::unique_ptr<frmPicture> picture_;
    std::unique_ptr<frmMDI> mdi_;  // before the dialog: its destruction must come after
    std::unique_ptr<frmConfigure> configure_;
    frmMain* main_ = nullptr;  // owned by the frame window's MDI area
};

}  // namespace vmc
