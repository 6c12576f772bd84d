#include "app/modStart.h"

#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/frmPicture.h"
#include "config/frmConfigure.h"
#include "core/utility.h"
#include "platform/Platform.h"
#include "simulator/clsAuxProtocol.h"

namespace vmc {

modStart::modStart(Platform& p) : p_(p) {}

modStart::~modStart() {
    configure_.reset();
    mdi_.reset();
}

void modStart::Main() {
    gProtocol_ = std::make_unique<clsAuxProtocol>(p_);
    InitBitMasks();
    InitHexDigits();

    // The main window's object (and so the state record) exists before anything reads it; it
    // is loaded only when shown below.
    auto* main = new frmMain(p_);
    main_ = main;
    main->ctx().gProtocol = gProtocol_.get();
    main->st().gDebugMode = false;

    picture_ = std::make_unique<frmPicture>();
    main->setPictureStore(picture_.get());

    configure_ = std::make_unique<frmConfigure>(main->ctx());
    configure_->Form_Load();

    mdi_ = std::make_unique<frmMDI>(main->ctx());
    main->ctx().menus = &mdi_->menus();
    main->ctx().frameForm = mdi_.get();
    mdi_->MDIForm_Load();
    mdi_->showMaximized();

    mdi_->showMainWindow(main);
    mdi_->setWindowIcon(main->windowIcon());
}

}  // namespace vmc
