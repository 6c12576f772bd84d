/*
 * Keeps a status text on display for as long as a BusyStatus object lives: the constructor shows
 * it, the destructor hides it, and the ticker's callback turns the spinner.
 */
#include "models/busystatus.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "panels/ConfigurePanel.h"

#include <QWidget>

namespace vmc {

BusyStatus::BusyStatus(Context& ctx, const QString& phaseText, bool turnDisplay)
    : ctx_(ctx), ticker_([this] { turn(); }) {
    if (ctx_.showStatus) ctx_.showStatus(true);
    phase(phaseText, turnDisplay);
}

BusyStatus::~BusyStatus() {
    if (ctx_.showStatus) ctx_.showStatus(false);
}

QString BusyStatus::spinner(int pos) const {
    // A missing state or a position beyond the spinner list gives empty text.
    if (!ctx_.st || pos < 0 || pos >= static_cast<int>(ctx_.st->mstrSpinner.size())) return {};
    return ctx_.st->mstrSpinner[static_cast<size_t>(pos)];
}

void BusyStatus::phase(const QString& phaseText, bool turnDisplay) {
    startText_ = phaseText + spinner(pos_);
    turnDisplay_ = turnDisplay;
    say(startText_);
}

void BusyStatus::say(const QString& text) {
    if (ctx_.setStatusText) ctx_.setStatusText(text);
}

void BusyStatus::turn() {
    // Runs 0, 1, 2, 3 and back to 0, advancing even while the display is not turning.
    pos_ = pos_ >= 3 ? 0 : pos_ + 1;
    if (turnDisplay_) say(startText_ + spinner(pos_));
}

bool ConfigureDialogShown(const Context& ctx) { return ctx.configure && ctx.configure->form && ctx.configure->form->isVisible(); }

}  // namespace vmc
