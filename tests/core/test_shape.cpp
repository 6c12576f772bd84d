// A lamp that keeps what lies under it: it looks as one that does not, through colour changes and
// changes of its frame, and its changes no longer repaint the frame.
#include "core/colors.h"
#include "core/widgets/Shape.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>

using namespace vmc;

namespace {

// Counts paint events sent to the object it is installed on. Returning false passes the event on,
// so the widget still paints as usual.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Holds two equal lamps on one frame that differ in setKeepsBackground alone, so the plain one
// serves as the reference picture. The window owns the frame and the frame owns the lamps, so
// nothing needs deleting.
class Lamp : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 160);
        frame = new QGroupBox(QStringLiteral("Remote M&&C"), &window);
        frame->setGeometry(10, 10, 150, 120);
        kept = new Shape(frame, Shape::Circle);
        kept->setGeometry(20, 40, 14, 14);
        plain = new Shape(frame, Shape::Circle);
        plain->setGeometry(60, 40, 14, 14);
        kept->setKeepsBackground(true);
        window.show();
        QApplication::processEvents();
    }
    // The kept lamp's picture against the plain one's, each over its own part of the frame.
    bool sameAsPlain() {
        QApplication::processEvents();
        const QImage all = window.grab().toImage();
        // A lamp's geometry is relative to the frame while the picture is of the whole window.
        // Adding the frame's position takes the kept lamp from (20, 40) to (30, 50).
        const QRect k = kept->geometry().translated(frame->pos());
        const QRect p = plain->geometry().translated(frame->pos());
        return all.copy(k) == all.copy(p);
    }
    void set(int32_t colour) {
        kept->setFillColor(colour);
        plain->setFillColor(colour);
    }
    QWidget window;
    QGroupBox* frame = nullptr;
    Shape* kept = nullptr;
    Shape* plain = nullptr;
};

}  // namespace

TEST_F(Lamp, LooksAsAPlainLampThroughChangesOfItsColourAndOfItsFrame) {
    for (int32_t c : {kGreen, kWhite, kRed}) {
        set(c);
        EXPECT_TRUE(sameAsPlain()) << c;
    }
    // The kept background must follow the frame: disabling it, recolouring it and moving the lamp
    // each change what lies underneath.
    frame->setEnabled(false);
    set(kGreen);
    EXPECT_TRUE(sameAsPlain()) << "disabled frame";
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    set(kWhite);
    EXPECT_TRUE(sameAsPlain()) << "frame with its own colour";
    kept->move(90, 70);
    plain->move(110, 70);
    set(kRed);
    EXPECT_TRUE(sameAsPlain()) << "moved";
}

TEST_F(Lamp, ItsChangesRepaintItAloneOnceItHasChangedOnce) {
    // Hidden so that the plain lamp cannot cause repaints of the frame that would be counted.
    plain->hide();
    set(kGreen);
    // Clears the paints still pending from the hiding and the first change before counting starts.
    QApplication::processEvents();
    PaintCounter frameCounter, lampCounter;
    frame->installEventFilter(&frameCounter);
    kept->installEventFilter(&lampCounter);
    for (int32_t c : {kWhite, kGreen, kRed, kWhite}) {
        kept->setFillColor(c);
        // Qt merges pending updates of a widget, so events are handled after each colour;
        // otherwise the four changes could end in fewer than four paints.
        QApplication::processEvents();
    }
    EXPECT_EQ(frameCounter.paints, 0);
    EXPECT_EQ(lampCounter.paints, 4);
}
