#pragma once
// What one start of the main window does, from the application to the
// window shown and idle.
#include <QString>
#include <string>

class QApplication;

// A code page 1252 document of about `bytes` bytes: French lines with
// accented letters and the characters 0x80-0x9F, CR LF.
std::string frenchDocument(std::size_t bytes);

// Creates the main window on the program's services, with an empty settings
// file and no default text file, shows it with `file` on its command line
// (none when empty), waits until the event loop is idle, then closes it
// without saving. Returns the lines shown.
int startMainWindow(QApplication& application, const QString& file);
