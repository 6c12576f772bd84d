#pragma once
// Showing a window that may live in a child window of the frame.

class QWidget;

namespace vmc {

// Shows the window and brings it to the front: its frame child when it has one (made the
// frame's active child), else the window itself.
void ShowInFront(QWidget* window);

}  // namespace vmc
