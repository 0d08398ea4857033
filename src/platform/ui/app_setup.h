#pragma once
// What the application needs before its first window: its name and title,
// its icon, its conventions, and the French catalogue of Qt's own dialogs.
class QApplication;

void setupApplication(QApplication& application);
