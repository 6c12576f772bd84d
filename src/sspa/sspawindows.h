#pragma once
// TEMPORARY stand-ins for the two SSPA status windows, with the interface the relay uses: the
// main window creates them at start-up, opens them and answers their read requests. They show
// nothing; OnScreen follows showing and closing.

#include <QCloseEvent>
#include <QShowEvent>
#include <QWidget>

namespace vmc {

class clsSSPA;
class clsOduSSPA;

class frmSSPAStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmSSPAStatus(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("frmSSPAStatus"));
    }
    bool OnScreen = false;
    void SetSSPA(clsSSPA*) {}
    void ShowInfo() {}

signals:
    void GetPartNo();
    void GetSerialNo();
    void GetFirmwareVersion();

protected:
    void showEvent(QShowEvent* e) override {
        OnScreen = true;
        QWidget::showEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        OnScreen = false;
        QWidget::closeEvent(e);
    }
};

class frmOduSSPAStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmOduSSPAStatus(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("frmOduSSPAStatus"));
    }
    bool OnScreen = false;
    void SetSSPA(clsOduSSPA*) {}
    void ShowInfo() {}

signals:
    void GetPartNo();
    void GetSerialNo();
    void GetFirmwareVersion();
    void GetThreshValues();

protected:
    void showEvent(QShowEvent* e) override {
        OnScreen = true;
        QWidget::showEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        OnScreen = false;
        QWidget::closeEvent(e);
    }
};

}  // namespace vmc
