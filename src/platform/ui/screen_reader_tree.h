#pragma once
// What screen readers are shown of the program: the windows on screen, and
// in each window only the controls on screen. A tool window the user has
// closed, a page of a tab control behind another and a control that only
// holds a stored setting are none of their business; nor is the list of a
// combo box while it is closed, nor its editor as an object of its own.

// Once per run, before any window is asked for.
void installScreenReaderTree();
