#pragma once
// The icons drawn for the program and for each of its tool windows.
#include <QIcon>

enum class WindowIcon {
    Program,     // the main window, the application and the menu entry
    Cipher,      // TForm2
    Dates,       // TForm10
    Calculator,  // TForm11
    Passwords,   // TForm12
};

// Every rendered size of the icon, for title bars, task bars and switchers.
QIcon iconFor(WindowIcon which);
