#pragma once
// The password field: every character shows as "#", and only characters
// that code page 1252 can hold get in, since the key is hashed from those
// bytes; any other typed or pasted is refused with a beep.
#include <QLineEdit>
#include <string>

class Services;

class PasswordEdit : public QLineEdit {
    Q_OBJECT
  public:
    PasswordEdit(Services& services, QWidget* parent = nullptr);

    // The text as code page 1252 bytes.
    std::string bytes() const;
};
