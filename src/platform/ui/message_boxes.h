#pragma once
// The program's message boxes, both captioned "Scrivane", texts shown
// as plain text.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Where a box of the given size goes: its top-left at wanted, except that a
// negative coordinate leaves that axis centred on the screen.
QPoint noticePosition(QPoint wanted, QSize size, const QRect& screen);

// Where a window's notices and questions go: 40 pixels in from the top-left
// corner of its frame.
QPoint noticeCorner(const QWidget& window);

// OK only, no icon.
void showNoticeBox(QWidget* owner, const QString& text, QPoint topLeft);
// "&Oui" and "&Non", "&Non" the default; placed as a notice. True for "&Oui".
bool askYesNoBox(QWidget* owner, const QString& text, QPoint topLeft);
// One button per caption, the one at defaultButton (-1: the last) the
// default, the last the escape; placed as a notice. The index of the button
// clicked.
int askChoiceBox(QWidget* owner, const QString& text, const QStringList& buttons, QPoint topLeft,
                 int defaultButton = -1);
// OK only, error icon, centred.
void showErrorBox(QWidget* owner, const QString& text);
