#include "cipher/ui/password_edit.h"

#include <QProxyStyle>
#include <QValidator>

#include "platform/core/cp1252.h"
#include "platform/ui/services.h"

namespace {

// Qt's password mode draws bullets; this field draws "#".
class HashMaskStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return '#';
        }
        if (hint == SH_LineEdit_PasswordMaskDelay) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool fitsCodePage(const QString& text) {
    for (const char32_t ch : text.toUcs4()) {
        if (cp1252::fromUnicode(ch) < 0) {
            return false;
        }
    }
    return true;
}

class CodePageValidator : public QValidator {
  public:
    CodePageValidator(Services& services, QObject* parent)
        : QValidator(parent), services_(services) {}

    State validate(QString& input, int&) const override {
        if (fitsCodePage(input)) {
            return Acceptable;
        }
        services_.beep();
        return Invalid;
    }

  private:
    Services& services_;
};

}  // namespace

PasswordEdit::PasswordEdit(Services& services, QWidget* parent) : QLineEdit(parent) {
    auto* style = new HashMaskStyle;
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
    setValidator(new CodePageValidator(services, this));
}

std::string PasswordEdit::bytes() const {
    std::string bytes;
    for (const char32_t ch : text().toUcs4()) {
        // Only text set by the program itself can hold a character without a
        // byte; it reads as "?", as in the text area.
        const int byte = cp1252::fromUnicode(ch);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}
