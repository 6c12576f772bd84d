// The main window's geometry: the load's shift of the diagram, the exchange of two labels, the
// window fitted to its frames and the frames centred in it, and the switch from the RCU picture
// to one unit's screen.

#include "UnitScreenFixture.h"

#include "core/twips.h"
#include "core/widgets/Designer.h"

#include <QGroupBox>
#include <QPushButton>
#include <QLabel>

using namespace vmc;

namespace {

class Geometry : public ::testing::Test {
protected:
    Geometry() {
        w.ctx().menus = &mdi.menus();
        w.ctx().frameForm = &mdi;
    }
    UnitScreenPanel& u() { return w.panels().unit; }
    vmc::test::SimPlatform p;
    frmMain w{p};
    frmMDI mdi{w.ctx()};
};

TEST_F(Geometry, TheShiftMovesTheDiagramAndStretchesItsInputLines) {
    const QRect uc = u().labUC->geometry();
    const QRect ifIn = u().lblIFInLabel->geometry();
    const QRect range = u().lblIFIn_FreqRange->geometry();
    const QPoint tx1a(u().Txline1->x1(), u().Txline1->y1()), tx1b(u().Txline1->x2(), u().Txline1->y2());
    const QPoint rx1a(u().Rxline1->x1(), u().Rxline1->y1()), rx1b(u().Rxline1->x2(), u().Rxline1->y2());
    const QPoint tx2a(u().Txline2->x1(), u().Txline2->y1()), tx2b(u().Txline2->x2(), u().Txline2->y2());

    ShiftTaggedControls(u().picODUFrame, 0);
    EXPECT_EQ(u().labUC->geometry(), uc);
    EXPECT_EQ(u().Txline1->x2(), tx1b.x());

    ShiftTaggedControls(u().picODUFrame, 300);
    const int d = TwipsToPixels(300);
    EXPECT_EQ(u().labUC->geometry(), uc.translated(d, 0));            // "M"
    EXPECT_EQ(u().lblIFInLabel->geometry(), ifIn);                    // "L"
    EXPECT_EQ(u().lblIFIn_FreqRange->geometry(), range);              // untagged
    EXPECT_EQ(QPoint(u().Txline2->x1(), u().Txline2->y1()), tx2a + QPoint(d, 0));  // a moved line
    EXPECT_EQ(QPoint(u().Txline2->x2(), u().Txline2->y2()), tx2b + QPoint(d, 0));
    EXPECT_EQ(QPoint(u().Txline1->x1(), u().Txline1->y1()), tx1a);    // "LM": the larger x stretches
    EXPECT_EQ(QPoint(u().Txline1->x2(), u().Txline1->y2()), tx1b + QPoint(d, 0));
    EXPECT_EQ(QPoint(u().Rxline1->x1(), u().Rxline1->y1()), rx1a);
    EXPECT_EQ(QPoint(u().Rxline1->x2(), u().Rxline1->y2()), rx1b + QPoint(d, 0));
    // The line still ends at the box it feeds.
    EXPECT_EQ(u().Txline1->x2(), u().labUC->x());

    RecordLoadGeometry(w.ctx());
    EXPECT_EQ(TwipsToPixels(int(w.st().msngTxline1_X2)), u().Txline1->x2());
    EXPECT_EQ(TwipsToPixels(int(w.st().msngTxline2_X2)), u().Txline2->x2());
    EXPECT_EQ(TwipsToPixels(int(w.st().msngCalRFOutBtnLeft)), u().cmdCalRFOutLookUpTable->x());
}

TEST_F(Geometry, SwapLabelPositionsExchangesPlaceAndSize) {
    const QRect a = u().lblDrvRFOut->geometry();
    const QRect b = u().lblUCFreqSet->geometry();
    SwapLabelPositions(u().lblDrvRFOut, u().lblUCFreqSet);
    EXPECT_EQ(u().lblDrvRFOut->geometry(), b);
    EXPECT_EQ(u().lblUCFreqSet->geometry(), a);
}

// With the designed frames (1335 + 90 + 4920 + 30 + 465 twips high, 7455 wide) the window is
// made 8100 by 7950; the column of frames is centred in it, the RCU picture on the diagram's
// place, the antenna 50 twips from the diagram's right edge.
TEST_F(Geometry, TheWindowFitsItsFramesAndCentresThem) {
    SizeRcuFrameToDiagram(w.ctx());
    EXPECT_EQ(w.panels().rcu.picRCUFrame->height(), TwipsToPixels(465) + TwipsToPixels(4920) + TwipsToPixels(60));
    EXPECT_EQ(w.panels().rcu.picRCUFrame->width(), u().picODUFrame->width());

    Fit_FormToFrames(w.ctx());
    EXPECT_EQ(w.size(), QSize(TwipsToPixels(8100), TwipsToPixels(7950)));
    Form_Resize(w.ctx());  // as the resize event does
    const int x0 = TwipsToPixels((8100 - 1410 - 6015 - 80 - 40) / 2);
    const int y0 = TwipsToPixels((7950 - 1335 - 4920 - 60 - 30 - 60 - 465) / 2);
    EXPECT_NEAR(u().frmCommStatus->x(), x0, 1);
    EXPECT_NEAR(u().frmCommStatus->y(), y0, 1);
    EXPECT_EQ(w.panels().rcu.picRCUFrame->pos(), u().picODUFrame->pos());
    EXPECT_EQ(u().frmDisplay->y(), u().frmCommStatus->y());
    EXPECT_NEAR(u().picODUFrame->y(), u().frmCommStatus->geometry().bottom() + 1 + TwipsToPixels(60), 1);
    const BoosterPanel& b = w.panels().booster;
    EXPECT_NEAR(b.frmBstrGainSet->geometry().right(), u().picODUFrame->geometry().right(), 1);
    EXPECT_NEAR(b.frmBstrGainSet->y(), u().picODUFrame->geometry().bottom() + 1, 1);
    EXPECT_EQ(b.frmBst40w->x(), u().picODUFrame->x());
    QGroupBox* ant = u().frmAntPic;
    EXPECT_NEAR(ant->x(), u().picODUFrame->width() - ant->width() - TwipsToPixels(50), 1);
    // Everything the window shows lies inside it.
    for (QWidget* f : {static_cast<QWidget*>(u().frmCommStatus), static_cast<QWidget*>(u().frmDisplay),
                       static_cast<QWidget*>(u().picODUFrame), static_cast<QWidget*>(w.panels().rcu.picRCUFrame),
                       static_cast<QWidget*>(b.frmBst40w)})
        EXPECT_TRUE(w.rect().contains(f->geometry())) << f->objectName().toStdString();
}

TEST_F(Geometry, OpeningUnitBFromTheRcuPicture) {
    MainState& st = w.st();
    st.F_strRCUControlled_DeviceType = QStringLiteral("KUKWF");
    st.mstrDeviceProtocolType = QStringLiteral("RCU_Status");
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.F_strODU_B_Addr = QStringLiteral("002");
    st.F_blnRCUOper_Enabled = true;
    st.mbRCUScreenShown = true;
    std::vector<std::pair<bool, bool>> links;
    w.ctx().EstablishingLink = [&](bool enabling, bool replace) { links.emplace_back(enabling, replace); };

    Activate_ODU_Screen(w.ctx(), 1);
    EXPECT_FALSE(st.mbRCUScreenShown);
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    EXPECT_EQ(st.Dest_Address_ID, QVariant(QStringLiteral("002")));
    EXPECT_EQ(st.Default_DestID, QVariant(QStringLiteral("002")));
    EXPECT_EQ(u().txtDeviceID->text(), QStringLiteral("002"));
    EXPECT_TRUE(w.panels().rcu.picRCUFrame->isHidden());
    EXPECT_FALSE(u().cmdCloseODUScreen->isHidden());  // the way back
    EXPECT_EQ(links, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(st.mbTerminateTX);

    Activate_ODU_Screen(w.ctx(), 0);
    EXPECT_EQ(st.Dest_Address_ID, QVariant(QStringLiteral("001")));
}

}  // namespace
