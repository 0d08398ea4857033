#pragma once
// The encrypt/decrypt dialog: a password, a format version, and the whole
// text of the main window's text area enciphered or deciphered in place.
#include <string_view>

#include "cipher/core/secure_key.h"
#include "platform/ui/form.h"
#include "settings/ui/form_storage.h"

class QLabel;
class QPushButton;
class PasswordEdit;
class RadioGroup;
class TextArea;

class TForm2 : public Form {
    Q_OBJECT
  public:
    TForm2(Services& services, TextArea& mo, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    PasswordEdit* MDP = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    // Under the versions, shown only while a legacy version is selected.
    QLabel* LegacyWarning = nullptr;
    // Keeps the version choice only: no placement, never the password.
    settings::TFormStorage FormStorage1;
    // What the secure version spends on each password; tests lower it.
    cipher::secure::Limits SecureLimits = cipher::secure::kDefaultLimits;

    void Button1Click();
    void Button2Click();
    void Button3Click();

  protected:
    void FormCreate() override;
    // Proposes the version the text shown was deciphered with.
    void FormShow() override;

  private:
    TextArea& mo_;

    void createControls();
    void showLegacyWarning();
    // Whether the text may be enciphered with the version chosen: a text
    // deciphered from the secure version goes to a legacy one only if the
    // user says so.
    bool mayEncipherWithChosenVersion();
    // The steps both buttons share, with the work of the one pressed, given
    // the password's bytes.
    void runWithPassword(QPushButton* pressed, void (TForm2::*work)(std::string_view));
    void encrypt(std::string_view password);
    void decrypt(std::string_view password);
};
