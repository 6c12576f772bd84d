#pragma once
// The About window: the maker, whom to contact, and the program's version.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vmc {

// "Version  a.b.c": two blanks, then each number as plain decimal text.
QString AboutVersionText(int major, int minor, int revision);

class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    void Form_Load();
    void cmdOK_Click();

    QLabel* imgLogo = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblSalesHeading = nullptr;
    QLabel* lblSales = nullptr;
    QLabel* lblServiceHeading = nullptr;
    QLabel* lblService = nullptr;
    QLabel* lblWeb = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Help, "&About": loads the window unless `loaded` is still open, fills the version label from
// the build's version and shows it without blocking the other windows. Returns the window.
frmAbout* mnuAbout_Click(frmAbout* loaded);

}  // namespace vmc
