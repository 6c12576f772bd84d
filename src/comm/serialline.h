#pragma once
// The serial port of the main window: (re)opening it with the operator's settings, gathering
// what arrives into the text or the binary receive buffer, and the byte-buffer helpers.

#include "platform/Platform.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vmc {

struct Context;

// Closes the port when open and opens port `L_intPortNum` with the current baud rate; false,
// after telling the operator, when the port is absent, refuses the settings or cannot open.
bool OpenComPort(Context& ctx, int16_t L_intPortNum);

// How what the port holds joins the text receive buffer mstrRxMsg, which TakeTextInput alone
// writes: the receive event and the reply wait both read the port through it.
enum class TextTake {
    Append,         // the reply wait: everything received belongs to the reply
    AppendBounded,  // the receive event: beyond 50 characters the buffer starts again
    Replace,        // what came back while sending, in place of what was there
    Drop,           // a new attempt or call: the buffer emptied, what is pending read and dropped
};

// Takes everything received from the port into mstrRxMsg as `how` says; returns the buffer.
const QByteArray& TakeTextInput(Context& ctx, TextTake how);

// The port's event handler: received data into the buffer of the current mode, the dial-up
// lamps, and a vanished device closed so that the next exchange reopens the port.
void MSComm1_OnComm(Context& ctx, CommEvent event);

// Appends `CKWFBytes` to the buffer (nothing for an empty value).
void AddReceivedBytesIntoBuffer(QByteArray& CKWFBytesArray, const QByteArray& CKWFBytes);

// 1-based position of the first byte equal to the first character of `L_strChar`; 0 for none.
int16_t InBytesArray(const QByteArray& CKWFBytesArray, const QString& L_strChar);

// The buffer as text, one character a byte; a byte of 128 or more becomes "&".
QByteArray BytesArray_to_Str(const QByteArray& CKWFBytesArray);

// True when the port is not open with the selected number and baud rate, or is open on a device
// its link no longer names, so an exchange must reopen it first. A port whose device has moved
// is closed here.
bool PortNeedsReopen(Context& ctx);

}  // namespace vmc
