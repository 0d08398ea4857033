#pragma once
// The one QApplication of a window test program, created on first use and
// set up as the program sets itself up.
class QApplication;

QApplication& testApplication();
