// The indoor simulator's answers: queries from the controls, set commands into them.
#include "simulator/auxrequest.h"
#include "simulator/frmSSPASimulator.h"
#include "simulator/simvalues.h"
#include "core/text.h"
#include "sspa/clsSSPA.h"
#include "sspa/sspapayload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vmc {

// Without a model the device pointer passed on is null. The lambda hands the decoded request to
// answer, whose false result means that no answer frame is sent.
QByteArray frmSSPASimulator::Reply(const QByteArray& txMsg, const QByteArray& dest) {
    return ReplyThrough(mobjProtocol, mobjSimSSPA ? &mobjSimSSPA->dev : nullptr, txMsg, dest,
                        [this](const AuxRequest& r) { return answer(r); });
}

// Queries fill the send bytes through `out`, which stops at the first box value that does not fit,
// so one bad box costs the host the whole reply. A name not matched here goes on to setCommand.
bool frmSSPASimulator::answer(const AuxRequest& r) {
    clsAuxCommand& c = *r.cmd;
    ReplyBytes out(c);
    const QString& name = r.name;
    if (name == QLatin1String("GETSTATUS")) {
        const int enabled = GetCheck(chkRdEnable) ? 1 : 0;
        // Alarm bits are inverted: 1 means the box is unticked. With no alarm ticked this byte is
        // 64+32+16+8+4 = 124, and ticking chkFanAlarm changes byte 1, not this one.
        out.byte(0, (ClearBit(chkRFRelfectPowerAlarm) << 6) | (ClearBit(chkRFOutPowerAlarm) << 5) |
                        (ClearBit(chkDCAlarm) << 4) | (ClearBit(chkTemp1Alarm) << 3) | (ClearBit(chkTemp2Alarm) << 2));
        // Bit 6 is set while mute is off, as it reads the "Off" button. Switched on, unmuted and
        // without alarms the byte is 128+64+16+8+4 = 220.
        out.byte(1, (OnBit(optSSPA[0]) << 7) | (OnBit(optMute[1]) << 6) | (ClearBit(chkCurrent1Alarm) << 4) |
                        (ClearBit(chkCurrent2Alarm) << 3) | (ClearBit(chkFanAlarm) << 2));
        out.byte(2, (ClearBit(chkHighRefShutdown) << 7) | (ClearBit(chkHighTempShutdown) << 6));
        // The redundancy bits are masked with `enabled`, so the mode and state buttons count only
        // while redundancy is on. With no alarms, "Auto" and "Online" it is 128+64+1+2+4 = 199;
        // unticking chkRdEnable gives 192.
        out.byte(3, (ClearBit(chkRdUnitAlarm) << 7) | (ClearBit(chkTxStatusAlarm) << 6) | enabled |
                        ((enabled & OnBit(opRdSM[0])) << 1) | ((enabled & OnBit(opRdState[0])) << 2));
        out.byte(4, OnBit(OpMode[0]) << 7);
        out.byte(5, (ClearBit(chkAlarmMaskFan) << 1) | ClearBit(chkAlarmMaskRFOut));
    } else if (name == QLatin1String("GETALARMCOUNT")) {
        for (int i = 0; i < 7; ++i) out.byte(i, BoxByte(txtAlarmCnt[i]->text()));
    } else if (name == QLatin1String("GETATTN")) {
        out.byte(0, 0);
        out.byte(1, 0);
        // Tenths on the wire: "12.5" becomes 125, bytes 0 and 125, the same scale SETATTN divides
        // by.
        out.word(2, BoxWord(txtUserSetAttn->text(), 10));
    } else if (name == QLatin1String("GETVERSION")) {
        const QByteArray fw = Wire(txtFirmwareVer->text());
        // A shorter text writes none of the three bytes, yet the request is still answered.
        if (fw.size() >= 3)
            for (int i = 0; i < 3; ++i) out.byte(i, static_cast<uint8_t>(fw[i]));
        out.byte(3, OnBit(OpMode[0]) << 7);
    } else if (name == QLatin1String("GETRFPOWER")) {
        // The two temperatures convert differently: "45.7" is rounded to 46 here but cut to 45 in
        // the next byte.
        out.byte(0, BoxByte(txtTemp1Value->text()));
        out.byte(1, BoxTruncatedByte(txtTemp2Value->text()));
        // The sign travels in its own byte ahead of the magnitude, so the power box must hold a
        // number that is not negative; BoxWord refuses one below zero and the request then gets no
        // answer.
        out.byte(2, SignToByte(cmbRFOutSign->currentText()));
        out.word(3, BoxWord(txtRFOutPowerValue->text(), 10));
        out.byte(5, SignToByte(cmbRFRefSign->currentText()));
        out.word(6, BoxWord(txtRFReflectPowerValue->text(), 10));
        out.word(8, BoxWord(txtRFCur1->text(), 10));
        out.word(10, BoxWord(txtRFCur2->text(), 10));
        out.word(12, BoxWord(txtFanCur->text(), 10));
        // One byte only, so the upper part is dropped: "28" becomes 280 and is sent as 24.
        out.byte(14, BoxLowByte(txtDCVolt->text(), 10));
        out.byte(15, SignToByte(cmbDriverOutSign->currentText()));
        out.word(16, BoxWord(txtDriverOutPower->text(), 10));
    } else if (name == QLatin1String("GETADCVALUES")) {
        out.byte(0, BoxAdcByte(txtTemp1Value->text()));
        out.byte(1, BoxAdcByte(txtTemp2Value->text()));
    } else if (name == QLatin1String("GETPARTNO")) {
        out.text(0, txtPartNo->text());
    } else if (name == QLatin1String("GETSERIALNO")) {
        out.text(0, txtSN->text());
    } else if (name == QLatin1String("GETTHRESH")) {
        out.byte(0, BoxTruncatedByte(txtThreshMaxTemp->text()));
        out.byte(1, BoxTruncatedByte(txtThreshShutDownTemp->text()));
        out.byte(2, BoxTruncatedByte(txtThreshShutdownRecoveryTemp->text()));
        // The scales must match those in setCommand: whole numbers for indexes 0 to 2, hundredths
        // for 3 to 5, tenths from 6 on. "30.00" becomes 3000, sent as 11 and 184.
        out.word(3, BoxWord(txtThreshMinRFOut->text(), 100));
        out.word(5, BoxWord(txtThreshMaxRFReflect->text(), 100));
        out.word(7, BoxWord(txtThreshShutdownRFRefPower->text(), 100));
        out.word(9, BoxWord(txtMaxRFCur->text(), 10));
        out.word(11, BoxWord(txtMinRFCur->text(), 10));
        out.word(13, BoxWord(txtMaxFanCur->text(), 10));
        out.word(15, BoxWord(txtMinFanCur->text(), 10));
    } else if (name == QLatin1String("SSPAON")) {
        // The wanted button of the pair is checked, as a checked button of an exclusive group
        // cannot be unchecked directly.
        optSSPA[0]->setChecked(true);
    } else if (name == QLatin1String("SSPAOFF")) {
        optSSPA[1]->setChecked(true);
    } else if (name == QLatin1String("MUTEON")) {
        optMute[0]->setChecked(true);
    } else if (name == QLatin1String("MUTEOFF")) {
        optMute[1]->setChecked(true);
    } else {
        return setCommand(r);
    }
    // The on/off and mute commands write nothing to `out`, so they end here with true and are
    // answered.
    return out.ok();
}

bool frmSSPASimulator::setCommand(const AuxRequest& r) {
    clsAuxCommand& c = *r.cmd;
    const QString& name = r.name;
    // A new set command needs its name in this list as well as a branch below, or it is turned
    // away before its data is stored. SETPARTNO, SETSERIALNO and SETWATTS have no branch and
    // change no control here.
    const bool known = name == QLatin1String("SETID") || name == QLatin1String("SETTHRESH") ||
                       name == QLatin1String("SETATTN") || name == QLatin1String("SETMODE") ||
                       name == QLatin1String("SETPARTNO") || name == QLatin1String("SETSERIALNO") ||
                       name == QLatin1String("SETWATTS") || name == QLatin1String("SETRDN") ||
                       name == QLatin1String("MASKALARM") || name == QLatin1String("CLEARALARMLOG");
    if (!known) return false;
    // The controls change from the receive bytes even when the text was refused.
    const bool accepted = name == QLatin1String("CLEARALARMLOG") || c.SetRecvStrData(r.data);
    if (name == QLatin1String("SETID")) {
        // Only the text changes here; the model's id takes the number when txtID_LostFocus runs.
        txtID->setText(r.data);
    } else if (name == QLatin1String("SETTHRESH")) {
        const auto v = Word(c, 1);
        if (!v) return false;
        const int index = c.data(0);
        // Byte 0 picks the threshold and its scale, and the word starts at byte 1. Index 3 with
        // 3000 shows "30.00", index 6 with 25 shows "2.5", index 0 with 75 shows "75".
        const int scale = index >= 3 && index <= 5 ? 100 : index >= 6 ? 10 : 1;
        const int decimals = scale == 100 ? 2 : scale == 10 ? 1 : 0;
        if (QLineEdit* box = thresholdBox(index)) box->setText(ScaledText(*v, scale, decimals));
    } else if (name == QLatin1String("SETATTN")) {
        const auto v = Word(c, 0);
        if (!v) return false;
        txtUserSetAttn->setText(NumText(*v / 10.0));
    } else if (name == QLatin1String("SETMODE")) {
        // Bit 7 set selects "Auto Mode", the same bit GETSTATUS and GETVERSION report.
        OpMode[Bit(c.data(0), 7) ? 0 : 1]->setChecked(true);
    } else if (name == QLatin1String("SETRDN")) {
        const int selector = c.data(0), value = c.data(1);
        // Value 1 picks button 0 of a pair. Selectors 1 and 2 work even while redundancy is off,
        // but GETSTATUS shows the choice only once it is on. Other selectors or values change
        // nothing and do not by themselves stop the answer.
        if (selector == 0 && (value == 0 || value == 1)) {
            chkRdEnable->setChecked(value == 1);
            fraSwitchMode->setEnabled(value == 1);
            fraRdState->setEnabled(value == 1);
        } else if (selector == 1 && (value == 0 || value == 1)) {
            opRdSM[value == 1 ? 0 : 1]->setChecked(true);
        } else if (selector == 2 && (value == 0 || value == 1)) {
            opRdState[value == 1 ? 0 : 1]->setChecked(true);
        }
        update();
    } else if (name == QLatin1String("MASKALARM")) {
        const int alarm = c.data(0);
        // Value 0 ticks the mask box, and GETSTATUS byte 5 then reports 0 for it, so the host
        // reads back the value it sent.
        if (alarm == 0) SetCheck(chkAlarmMaskRFOut, c.data(1) == 0);
        if (alarm == 1) SetCheck(chkAlarmMaskFan, c.data(1) == 0);
    } else if (name == QLatin1String("CLEARALARMLOG")) {
        for (QLineEdit* box : txtAlarmCnt) box->setText(QStringLiteral("0"));
    }
    // A refused text gets no answer although the controls may have changed, so silence does not
    // tell a host that the state is as before.
    return accepted;
}

}  // namespace vmc
