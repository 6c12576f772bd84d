#pragma once
// The desktop's text viewer, shared by the help texts and the log view. Files are always named
// by their absolute path in the program folder; nothing is run from the current folder.

#include <QString>

namespace vmc {

struct Context;

// True when a viewer is there; otherwise tells the operator ("can`t Find TextReader") and
// returns false, and the caller starts nothing and says nothing more.
bool FindTextViewer(Context& ctx);

// Starts the viewer on `fileName` (a bare name is taken from the program folder) without
// waiting for it; true when it started.
bool StartTextViewer(Context& ctx, const QString& fileName);

// The box for a viewer that did not start or a file that could not be chosen.
void ReportViewerNotRun(Context& ctx);

}  // namespace vmc
