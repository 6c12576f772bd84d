// The outdoor simulator's answers: queries from the controls, set commands into them.
#include "simulator/auxrequest.h"
#include "simulator/frmOduSSPASimulator.h"
#include "simulator/simvalues.h"
#include "core/text.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/sspapayload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vmc {

// Passes on a null device when no model is attached. The callback works on this window's controls,
// so the answer reflects what they show at the time of the call.
QByteArray frmOduSSPASimulator::Reply(const QByteArray& txMsg, const QByteArray& dest) {
    return ReplyThrough(mobjProtocol, mobjSimSSPA ? &mobjSimSSPA->dev : nullptr, txMsg, dest,
                        [this](const AuxRequest& r) { return answer(r); });
}

// Queries copy control values into the command's reply bytes, SSPAON and SSPAOFF switch the radio
// pair, and other names fall through to setCommand. The byte offsets are the reply layout the host
// reads, so they must not shift.
bool frmOduSSPASimulator::answer(const AuxRequest& r) {
    clsAuxCommand& c = *r.cmd;
    ReplyBytes out(c);
    const QString& name = r.name;
    if (name == QLatin1String("GETVERSION")) {
        // The version goes out as character codes: "200" is sent as 50, 48, 48. A shorter text
        // writes no bytes.
        const QByteArray fw = Wire(txtFirmwareVer->text());
        if (fw.size() >= 3)
            for (int i = 0; i < 3; ++i) out.byte(i, static_cast<uint8_t>(fw[i]));
    } else if (name == QLatin1String("GETSTATUS")) {
        // Has to come first, because bit 0 of byte 0 is read back from this box just below.
        SetCheck(chkMajorAlarm, AnyMajorAlarm());
        out.byte(3, GetCheck(chk2Modules) ? 2 : 1);
        // One bit for each alarm box, from the major alarm in bit 0 to Current 2 in bit 7. That
        // fills the byte, so the fan alarm travels in bit 4 of byte 1.
        out.byte(0, ClearBit(chkMajorAlarm) | (ClearBit(chkDC1Alarm) << 1) | (ClearBit(chkDC2Alarm) << 2) |
                        (ClearBit(chkTemp1Alarm) << 3) | (ClearBit(chkTemp2Alarm) << 4) | (ClearBit(chkRFOutPowerAlarm) << 5) |
                        (ClearBit(chkCurrent1Alarm) << 6) | (ClearBit(chkCurrent2Alarm) << 7));
        out.byte(1, (OnBit(optSSPA[0]) << 7) | OnBit(opShutdown[0]) | (ClearBit(chkFanAlarm) << 4));
        const QCheckBox* const enables[] = {chkTempAlarmEnable,  chkRFPowerAlarmEnable,  chkRFCurAlarmEnable,
                                            chkFanCurAlarmEnable, chkDCCurAlarmEnable,    chkShutdownAlarmEnable,
                                            chkSSPASWenable,      chkTxAttnCtrlEnable};
        int bits = 0;
        // The array position is the bit number: with just the temperature and RF current boxes
        // ticked the byte is 1 + 4 = 5, with all eight it is 255.
        for (int i = 0; i < 8; ++i) bits |= (GetCheck(enables[i]) ? 1 : 0) << i;
        out.byte(2, bits);
    } else if (name == QLatin1String("GETRFPOWER")) {
        out.byte(0, SignToByte(cmbRFOutSign->currentText()));
        out.byte(1, BoxByte(txtRFOutPowerValue->text()));
        out.byte(2, BoxByte(txtTemp1Value->text()));
        out.byte(3, BoxTruncatedByte(txtTemp2Value->text()));
        // Words take two bytes each, hence the offsets 4, 6 and 8 after the four single bytes.
        out.word(4, BoxWord(txtRFCur1->text(), 10));
        out.word(6, BoxWord(txtRFCur2->text(), 10));
        out.word(8, BoxWord(txtFanCur->text(), 10));
    } else if (name == QLatin1String("GETADCVALUES")) {
        out.byte(0, BoxAdcByte(txtTemp1Value->text()));
        out.byte(1, BoxAdcByte(txtTemp2Value->text()));
    } else if (name == QLatin1String("GETTHRESH")) {
        out.byte(0, BoxTruncatedByte(txtThreshMaxTemp->text()));
        out.byte(1, BoxTruncatedByte(txtThreshShutDownTemp->text()));
        out.byte(2, BoxTruncatedByte(txtThreshShutdownRecoveryTemp->text()));
        out.byte(3, BoxByte(txtThreshMinRFOut->text()));
        // Thresholds 0 to 3 are single bytes at their own index; 4 to 7 are words at 4 + 2 *
        // (index - 4), so index 7 lands at 10.
        out.word(4, BoxWord(txtMaxRFCur->text(), 10));
        out.word(6, BoxWord(txtMinRFCur->text(), 10));
        out.word(8, BoxWord(txtMaxFanCur->text(), 10));
        out.word(10, BoxWord(txtMinFanCur->text(), 10));
    } else if (name == QLatin1String("GETPARTNO")) {
        out.text(0, txtPartNo->text());
    } else if (name == QLatin1String("GETSERIALNO")) {
        out.text(0, txtSN->text());
    } else if (name == QLatin1String("SSPAON")) {
        optSSPA[0]->setChecked(true);
    } else if (name == QLatin1String("SSPAOFF")) {
        // Off is chosen by checking its own button, and the group's exclusivity then clears On.
        optSSPA[1]->setChecked(true);
    } else {
        return setCommand(r);
    }
    return out.ok();
}

// Handles the commands that carry data. The part number, serial number and watts commands are
// accepted or refused by the command object without changing a control.
bool frmOduSSPASimulator::setCommand(const AuxRequest& r) {
    clsAuxCommand& c = *r.cmd;
    const QString& name = r.name;
    const bool known = name == QLatin1String("SETID") || name == QLatin1String("SETTHRESH") ||
                       name == QLatin1String("SETPARTNO") || name == QLatin1String("SETSERIALNO") ||
                       name == QLatin1String("SETWATTS") || name == QLatin1String("MASKALARM");
    // Leaves before the receive data is stored, so an unknown name does not alter the command.
    if (!known) return false;
    // The controls change from the receive bytes even when the text was refused.
    const bool accepted = c.SetRecvStrData(r.data);
    if (name == QLatin1String("SETID")) {
        txtID->setText(r.data);
    } else if (name == QLatin1String("SETTHRESH")) {
        // Byte 0 holds the threshold index and the value starts at byte 1. Without a readable
        // value the command fails and no box changes.
        const auto v = Word(c, 1);
        if (!v) return false;
        const int index = c.data(0);
        // The current limits, 4 to 7, use scale 10 and one decimal; index 3 uses scale 1 with two
        // decimals, and 0 to 2 scale 1 with none. These scales have to agree with those GETTHRESH
        // uses.
        const int scale = index >= 4 && index <= 7 ? 10 : 1;
        const int decimals = index == 3 ? 2 : index >= 4 ? 1 : 0;
        if (QLineEdit* box = thresholdBox(index)) box->setText(ScaledText(*v, scale, decimals));
    } else if (name == QLatin1String("MASKALARM")) {
        // The byte says masked while the box says enabled, so the sense is turned round: data 2, 1
        // unticks the RF current box, and AnyMajorAlarm then ignores both current alarms; 2, 0
        // ticks it again.
        if (QCheckBox* box = enableBox(c.data(0))) SetCheck(box, c.data(1) == 0);
    }
    return accepted;
}

}  // namespace vmc
