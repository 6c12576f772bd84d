/*
 * Filters the keys typed into an edit combo and, on Enter or loss of focus, looks the typed text
 * up in the combo's list by numeric value. The result tells the caller whether to send the value;
 * the list itself is not changed.
 */
#include "models/comboentry.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/appinfo.h"
#include "core/text.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>

namespace vmc {

namespace {

bool keptKey(int16_t k) { return k == 8 || k == 46 || (k >= 48 && k <= 57); }

}  // namespace

bool ValidateComboEntry(Context& ctx, QComboBox* combo, QLineEdit* present, int16_t& keyAscii) {
    if (ctx.st) ctx.st->C_blnPresent_ProcName = QStringLiteral("ValidateComboEntry");
    if (keyAscii != kKeyEnter && keyAscii != kKeyFocusLost) {
        if (!keptKey(keyAscii)) keyAscii = 0;
        return false;
    }
    if (!combo || !present) return false;
    const QString typed = combo->currentText().trimmed();
    const QString shown = present->text().trimmed();
    // Compared as text: with "5" present, a typed "5.0" counts as a change and goes on to the list
    // check.
    if (typed.isEmpty() || shown.isEmpty() || typed == shown) return false;
    // A text that reads as no number ends the check quietly, as does an entry that does not.
    const auto value = CDbl(typed);
    if (!value) return false;
    for (int i = 0; i < combo->count(); ++i) {
        const auto entry = CDbl(combo->itemText(i).trimmed());
        if (!entry) return false;
        // Exact equality works here because both numbers come from the same text conversion, with
        // no arithmetic in between.
        if (*entry == *value) return true;
    }
    if (ctx.platform)
        ctx.platform->msgBox(typed + QStringLiteral(" is invalid value!"), MsgButtons::OK, MsgIcon::Critical,
                             AppTitle());
    combo->setFocus();
    return false;
}

}  // namespace vmc
