#pragma once
// The older scrambled form of the password file's line, which is still read (and then replaced
// by the safe form). Decoding only: the program never writes this form.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vmc {

// The password held in an old-form line (its bytes as read); nothing when the line is not one
// the old rule can have produced, with the reason in `description`.
std::optional<QString> DecodeScrambledPassword(const QByteArray& line, QString* description = nullptr);

}  // namespace vmc
