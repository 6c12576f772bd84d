#pragma once
// The status box while a set-point list is built: shown with the start text (the phase text and
// the spinner character at the present position) and, every 50 entries, the start text followed
// by the next spinner character; hidden again when the build ends.

#include "models/listbuild.h"

#include <QString>

namespace vmc {

struct Context;

class BusyStatus {
public:
    // `turnDisplay` false keeps the text still while the spinner position runs on.
    BusyStatus(Context& ctx, const QString& phase, bool turnDisplay);
    ~BusyStatus();
    BusyStatus(const BusyStatus&) = delete;
    BusyStatus& operator=(const BusyStatus&) = delete;

    ItemTicker* ticker() { return &ticker_; }
    // A new start text from the spinner's present position, shown at once; the item count and
    // the position run on.
    void phase(const QString& phaseText, bool turnDisplay);
    // A text of its own (a refusal), in place of the start text.
    void say(const QString& text);

private:
    QString spinner(int pos) const;
    void turn();
    Context& ctx_;
    QString startText_;
    bool turnDisplay_ = true;
    int pos_ = 0;
    ItemTicker ticker_;
};

// True while the configuration dialog is on screen: the frequency lists then use short phase
// texts and keep the spinner still.
bool ConfigureDialogShown(const Context& ctx);

}  // namespace vmc
