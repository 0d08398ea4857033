#pragma once
// A document on paper: code page 1252 bytes with CR LF breaks, in a font,
// black on white, wrapped at the page's width as the text area wraps, with
// a title at the top of every page and "Page N / M" at the bottom. Every
// byte is drawn as the screen draws it, control bytes as their framed
// abbreviations.
//
// The text is read twice, a line at a time: once to count the pages, once
// to draw them; no more than one line's rows is ever laid out.
#include <QString>
#include <stdexcept>
#include <string_view>

class QFont;
class QPrinter;

// A printer that cannot start or fails on the way; what() is the message
// for the user, in UTF-8.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void printText(QPrinter& printer, std::string_view bytes, const QFont& font, const QString& title);

// The footer of a page.
QString pageFooter(int page, int pages);
