#include "cipher/ui/password_edit.h"

#include <QProxyStyle>
#include <QValidator>

#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"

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

// Only text set by the program itself can hold a character without a byte;
// it reads as "?", as in the text area.
std::string PasswordEdit::bytes() const {
    return fieldBytes(text());
}
