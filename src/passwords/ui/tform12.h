#pragma once
// The password generator: a length, one of four character sets, and at each
// press a new password drawn from the system's secure random source.
#include "platform/ui/form.h"
#include "settings/ui/form_storage.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class RadioGroup;

class TForm12 : public Form {
    Q_OBJECT
  public:
    explicit TForm12(Services& services, QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button3 = nullptr;
    // The length text and the preference with the placement; never a password.
    settings::TFormStorage FormStorage1;

    void Button1Click();
    void Button3Click();

  protected:
    void FormCreate() override;

  private:
    int fills_ = 0;  // counts the fills begun, so a newer press wins

    void createGroup();
    void createPanel();
    void fill(const QString& password);
};
